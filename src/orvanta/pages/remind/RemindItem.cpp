/*
 * Shows one reminder as a row and passes the user's changes to RemindManager. The row changes at
 * once, without waiting for the server to confirm. It reports height_ rather than its drawn
 * height, and a collapsing row dispatches an event each frame so that the rows can be placed anew.
 * init() has to run before setUp(), which relies on the designed size.
 */
#include "orvanta/pages/remind/RemindItem.h"

#include "base/Constants.h"
#include "base/dates/MyShamsi.h"
#include "controls/displayPages/DynamicLinks.h"
#include "orvanta/pages/remind/RemindManager.h"
#include "service/webService/types/NotifyModel.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

constexpr quint32 doneColor = 0xAAAAAA;
constexpr double collapseStep = 0.1;
/// A quarter turn as the to-do list has always counted it, a little short of pi / 2; the collapse takes 16 frames.
constexpr double collapsedAngle = 3.141 / 2;

} // namespace

void RemindItem::init()
{
    LinkItem::init();
    designedWidth_ = part("back_mc").width();
    designedHeight_ = part("back_mc").height();
    part<Clip>("back_mc").stop();
    part<Clip>("check_mc").setMouseEnabled(false);
    part<Clip>("check_back_mc").setButtonMode(true);
    part<Clip>("delete_mc").setButtonMode(true);
    on(Event::REMOVED_FROM_STAGE, this, [this] { off(Event::ENTER_FRAME, this, &RemindItem::collapse); });
}

void RemindItem::setUp(const SharedLink& linkData)
{
    myLinkData = linkData;
    // Not null even for an unknown link: getNotify() then gives an empty reminder.
    reminder_ = RemindManager::getNotify(linkData);

    // Stretched to the list's width; the buttons at the right move with its edge.
    const double gain = myParentWidth - designedWidth_;
    DisplayObject& back = part("back_mc");
    back.setWidth(myParentWidth);
    back.setHeight(designedHeight_);
    // These shifts, and the widths below, add to the present values, so a row must be set up only
    // once.
    for (const char* name : {"check_mc", "check_back_mc"})
        part(name).setX(part(name).x() + gain);
    TextField& text = part<TextField>("text_txt/text_txt");
    text.setWidth(text.width() + gain);
    TextField& date = part<TextField>("date_txt/text_txt");
    date.setWidth(date.width() + gain);

    Clip& textHolder = part<Clip>("text_txt");
    // A single dash measures the height of one line. With a back of 60, a line of 20 and a text of
    // 50, the row becomes 90 high.
    TextPutter::onTextArea(&text, "-");
    const double oneLine = textHolder.height();
    TextPutter::onTextArea(&text, reminder_->NotifyText, {.arabic = true, .replaceWithBitmap = true});
    TextPutter::OnButton(&date, reminder_->FireDate ? Constants::dateToShamsiString(*reminder_->FireDate, true, true)
                                                    : QString());

    back.setHeight(designedHeight_ + textHolder.height() - oneLine);
    height_ = back.height();
    showDone();

    // A row that the list makes again for a deleted reminder.
    if (RemindManager::isDeleted(reminder_)) {
        height_ = 0;
        setVisible(false);
    }
}

void RemindItem::imSelected(MouseEvent* event)
{
    // Without an event there is no target, and the call goes on to the link.
    const auto* target = event ? dynamic_cast<const DisplayObject*>(event->target()) : nullptr;
    const auto isIn = [&](const char* name) {
        const auto& button = part<Clip>(name);
        return target && (target == &button || button.contains(target));
    };
    if (isIn("check_back_mc"))
        toggle();
    else if (isIn("delete_mc"))
        remove();
    else
        LinkItem::imSelected(event);
}

void RemindItem::showDone()
{
    part("check_mc").setVisible(reminder_->IsFinal);
    part("text_txt").setTint(reminder_->IsFinal ? std::optional(QColor(doneColor)) : std::nullopt);
}

void RemindItem::toggle()
{
    // The flag changes first, because updateNotify() sends the value that the model holds.
    reminder_->IsFinal = !reminder_->IsFinal;
    RemindManager::updateNotify(reminder_);
    showDone();
}

void RemindItem::remove()
{
    // Keeps a second tap from sending another deletion and starting the collapse over.
    if (RemindManager::isDeleted(reminder_))
        return;
    RemindManager::deleteNotify(reminder_);
    setMouseChildren(false);
    angle_ = 0;
    on(Event::ENTER_FRAME, this, &RemindItem::collapse);
}

void RemindItem::collapse()
{
    const double full = part("back_mc").height();
    // Follows a sine, fast at first and slow at the end: a row of 100 is at 100 in the first frame
    // and about 90 in the second.
    height_ = full - std::sin(angle_) * full;
    angle_ += collapseStep;
    if (angle_ >= collapsedAngle) {
        off(Event::ENTER_FRAME, this, &RemindItem::collapse);
        // The last angle used is about 1.5, which leaves a sliver of the height, so it is set to
        // zero outright.
        height_ = 0;
        setVisible(false);
    } else {
        setScaleY(height_ / full);
    }
    // Sent after height_ has changed, so that a listener reads the new height.
    dispatch(DynamicLinks::UPDATE_LINKS_POSITION, true);
}

} // namespace orvanta
