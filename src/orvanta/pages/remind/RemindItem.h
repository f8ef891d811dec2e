#pragma once

#include "controls/displayPages/LinkItem.h"

namespace orvanta {

class NotifyModel;

/// A row of the to-do list: the reminder's text and time, its done tick and its delete button. A tap elsewhere asks
/// for the row's link, which names the reminder. A deleted row folds away, and does not come back.
class RemindItem : public LinkItem {
public:
    RemindItem() : LinkItem(true, false) {}

    void setUp(const SharedLink& linkData) override;
    double height() const override { return height_; }

protected:
    void init() override;
    void imSelected(MouseEvent* event = nullptr) override;

private:
    void showDone();
    void toggle();
    void remove();
    void collapse();

    std::shared_ptr<NotifyModel> reminder_;
    double designedWidth_ = 0;
    double designedHeight_ = 0;
    double height_ = 0;
    double angle_ = 0;
};

} // namespace orvanta
