#pragma once

#include "orvanta/pages/search/SearchInput.h"

namespace orvanta {

class AdvancedStringSearchInbox;
class NewMailField;

/// The simple search: one text, looked for everywhere in the letters.
class SimpleSearchInput : public SearchInput {
public:
    /// Showing the form opens the keyboard on its text.
    void setVisible(bool visible) override;

protected:
    void init() override;
    void layOut(const QRectF& area) override;
    bool canSearch() const override;
    void sendSearch(quint32 pageIndex) override;
    void cancelRequests() override;

private:
    NewMailField* text_ = nullptr;
    std::shared_ptr<AdvancedStringSearchInbox> request_;
};

} // namespace orvanta
