#pragma once

#include "controls/displayPages/LinkItem.h"

namespace orvanta {

/// A counter of the desk page. Its frames are the icons. It keeps no link, so a tap does nothing.
class UnreadElement2 : public LinkItem {
public:
    UnreadElement2() : LinkItem(false, false) {}

    /// The link carries a DashboardItemModel.
    void setUp(const SharedLink& linkData) override;

protected:
    void init() override;

private:
    /// A row shows its line only once another row follows it.
    static inline Weak<DisplayObject> lastLine_;
};

} // namespace orvanta
