/*
 * Shows a letter as a picture that can be tapped or dragged aside, with the buttons and a shadow
 * beneath it. A press starts scrollAnim(), which runs on each frame, turns the press into a slide
 * once it has gone far enough, and moves the picture towards targetX_. The release picks open or
 * closed, and the frames go on until the picture has arrived. The click comes through
 * imSelected(), which selects the letter, sends a quick action or closes the row. Two static weak
 * pointers keep at most one row selected and one slid aside.
 */
#include "orvanta/pages/mails/SingleMailItem.h"

#include "controls/ScrollZK.h"
#include "orvanta/pages/mails/MailButtonStrips.h"
#include "orvanta/pages/mails/SingleMailInterFace.h"
#include "platform/device/Application.h"
#include "platform/display/Stage.h"
#include "service/webService/types/InboxModel.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr qint64 slideClickMs = 10;
constexpr double leastShadowAlpha = 0.01;
constexpr double arrivedWithin = 1.0 / 64;

template <class Strip>
std::shared_ptr<Bitmap> stripPicture()
{
    static std::shared_ptr<Strip> strip;
    // One strip of each type serves all rows. It is let go on exit, as a static would otherwise
    // outlast the application.
    if (!strip) {
        strip = make<Strip>();
        Application::events().on(Application::EXITING, [] { strip.reset(); });
    }
    return strip->exportBitmap();
}

} // namespace

void SingleMailItem::init()
{
    slideLayer_ = share(add<Clip>());
    drawPicture();
    // The size is taken from the first picture and kept, so the row holds its place in the list
    // while it has no picture.
    size_ = {picture_->width(), picture_->height()};
    invalidateBounds();

    setButtonMode(true);
    on(MouseEvent::CLICK, this, &SingleMailItem::imSelected);
    // Listens on the sliding layer instead of the row, so a press on the uncovered buttons starts
    // no drag.
    if (slides_)
        slideLayer_->on(MouseEvent::MOUSE_DOWN, this, &SingleMailItem::checkForSlide);
}

void SingleMailItem::drawPicture()
{
    const std::shared_ptr<Bitmap> drawn = template_->exportBitmap(mail_.get(), selected_);
    if (picture_) {
        // The Bitmap stays the same object in the same place and gets new pixels, with the scale
        // that belongs to them.
        picture_->setBitmapData(drawn->bitmapData());
        picture_->setScale(drawn->scaleX());
        return;
    }
    picture_ = drawn;
    slideLayer_->addChild(picture_);
}

bool SingleMailItem::hasPicture() const
{
    return picture_->bitmapData() && !picture_->bitmapData()->image().isNull();
}

bool SingleMailItem::isAtRest() const
{
    // A closed row may still be on its way home, which the position of the layer tells.
    return mode_ == Mode::Closed && !selected_ && slideLayer_->x() == 0 && !justScrollOver_;
}

void SingleMailItem::keepPicture(bool wanted)
{
    // Pixels that are disposed of in place might be on show anywhere, and have the whole window painted again; the
    // picture knows where it is, which lies out of sight.
    if (wanted && !hasPicture())
        drawPicture();
    else if (!wanted && hasPicture())
        picture_->letGoOfPixels();
}

void SingleMailItem::imSelected2()
{
    if (SingleMailItem* former = std::exchange(selectedRow_, this); former && former != this)
        former->setSelected(false);
    // Comes before setSelected(), whose new picture then shows the letter as read.
    mail_->isRed = true;
    setSelected(true);
}

void SingleMailItem::setSelected(bool selected)
{
    // A row without a picture just remembers the state; keepPicture() draws it later.
    if (std::exchange(selected_, selected) != selected && hasPicture())
        drawPicture();
}

void SingleMailItem::buildButtons()
{
    leftStrip_ = stripPicture<MaildButtonInterface>();
    rightStrip_ = stripPicture<MainButtonInterface2>();
    // This is width - 486. When the row is fully open to the left, buttons_ stands at +50, which
    // brings the strip to width - 436, the edge of the picture.
    rightStrip_->setX(width() - maxSlidePose + buttonsLastPose);
    buttons_ = make<Clip>();
    buttons_->addChild(leftStrip_);
    buttons_->addChild(rightStrip_);
    // The strips are drawn for the tallest row.
    buttons_->setY((height() - leftStrip_->height()) / 2);

    shadow_ = make<Clip>();
    shadow_->graphics().fillRect({QPointF(), size_}, Qt::black);
    shadow_->setMouseEnabled(false);

    // Both go in at the bottom, the buttons last, which gives the order buttons, shadow, picture.
    addChildAt(shadow_, 0);
    addChildAt(buttons_, 0);
    const auto outline = make<Shape>();
    outline->graphics().fillRect({QPointF(), size_}, Qt::transparent);
    buttons_->setMask(outline);
    slideLayer_->setMask(outline);
}

void SingleMailItem::checkForSlide()
{
    justScrollOver_ = false;
    // The timer of an earlier slide must not clear the flag during this one.
    slideEnd_.stop();
    // A closed row waits for the finger to travel far enough; an open one follows at once.
    mode_ = mode_ == Mode::Closed ? Mode::Pressed : Mode::Following;
    // Pressed at 300 with the layer at 0, a finger at 350 gives 50, which is beyond 40 and starts
    // the slide.
    fingerOffset_ = mouseX() - slideLayer_->x();
    // The stage hears the release even when the finger has left the row.
    Stage::instance().on(MouseEvent::MOUSE_UP, this, &SingleMailItem::scrollEnds);
    on(Event::ENTER_FRAME, this, &SingleMailItem::scrollAnim);
}

void SingleMailItem::beginSlide()
{
    if (SingleMailItem* former = std::exchange(slidRow_, this))
        former->close();
    // Set after close(), because the former row can be this one, and close() has then just put it
    // in Closed.
    mode_ = Mode::Following;
    justScrollOver_ = true;
    if (!buttons_)
        buildButtons();
}

void SingleMailItem::scrollAnim()
{
    const double underFinger = mouseX() - fingerOffset_;
    if (mode_ == Mode::Pressed && std::abs(underFinger) > minNumToScroll)
        beginSlide();

    switch (mode_) {
    case Mode::Pressed:
        break;
    case Mode::Following:
        targetX_ = std::clamp(underFinger, -maxSlidePose, maxSlidePose);
        // Holds the list still during the slide and frees it again when the finger comes back
        // within 40 of home.
        dispatch(std::abs(underFinger) < minNumToScroll ? ScrollZK::UN_LOCK_SCROLL : ScrollZK::THEMP_LOCK, true);
        break;
    case Mode::OpenToRight:
    case Mode::OpenToLeft:
        targetX_ = mode_ == Mode::OpenToRight ? maxSlidePose : -maxSlidePose;
        break;
    case Mode::Closed:
        targetX_ = 0;
        if (roundHalfUp(slideLayer_->x()) == 0) {
            slideLayer_->setX(0);
            off(Event::ENTER_FRAME, this);
        }
        break;
    }
    if (!buttons_)
        return;
    managePlaceAndShadows();
    // Nearer than this to an open place, its next steps would not show: the picture takes the place and the row rests.
    const bool open = mode_ == Mode::OpenToRight || mode_ == Mode::OpenToLeft;
    if (open && std::abs(targetX_ - slideLayer_->x()) < arrivedWithin) {
        slideLayer_->setX(targetX_);
        // Brings the shadow and the buttons to their final places, now that the picture has jumped
        // to its own.
        managePlaceAndShadows();
        off(Event::ENTER_FRAME, this);
    }
}

void SingleMailItem::managePlaceAndShadows()
{
    // Half of the remaining way on each frame: from 0 towards 436 it goes to 218, then 327, then
    // 381.5.
    const double x = slideLayer_->x() + (targetX_ - slideLayer_->x()) / animSpeed;
    slideLayer_->setX(x);
    // 0.51 at home, 0.26 halfway and 0.01 when fully open.
    shadow_->setAlpha((1 - std::abs(x) / maxSlidePose) * maximomShadowAlpha + leastShadowAlpha);
    buttons_->setX(x / maxSlidePose * buttonsLastPose);
    // A row at home covers all of this, which would still be painted.
    shadow_->setVisible(x != 0);
    leftStrip_->setVisible(x > 0);
    rightStrip_->setVisible(x < 0);
}

void SingleMailItem::scrollEnds()
{
    Stage::instance().off(MouseEvent::MOUSE_UP, this);
    // Judged by the target, since the picture lags behind the finger. A third is about 145: at 150
    // the row opens, at 140 it returns.
    if (std::abs(targetX_) > maxSlidePose / 3)
        mode_ = targetX_ > 0 ? Mode::OpenToRight : Mode::OpenToLeft;
    else
        mode_ = Mode::Closed;
    // The click that follows the release finds the flag still set and is ignored; if no click
    // comes, the timer clears it, so that the next tap counts.
    slideEnd_.start(slideClickMs, {this, [this] { justScrollOver_ = false; }});
}

void SingleMailItem::imSelected()
{
    if (std::exchange(justScrollOver_, false))
        return;
    if (mode_ != Mode::OpenToRight && mode_ != Mode::OpenToLeft) {
        imSelected2();
        dispatch(MailEvent(MailEvent::MAIL_SELECTED, mail_, I));
    } else if (const std::optional<quint32> action = actionAt(mouseX())) {
        dispatch(MailEvent(MailEvent::MAIL_SELECTED, mail_, I, *action));
    } else {
        close();
    }
}

void SingleMailItem::close()
{
    mode_ = Mode::Closed;
    // The frames may have stopped when the row came to rest, so they are started again.
    on(Event::ENTER_FRAME, this, &SingleMailItem::scrollAnim);
}

/// The zones lie across the whole row, whichever side is open.
std::optional<quint32> SingleMailItem::actionAt(double x) const
{
    const std::pair<double, quint32> zoneEnds[] = {
        {maxSlidePose / 3, MailEvent::action_fast_refers},
        {maxSlidePose * 2 / 3, MailEvent::action_erja_this_mail},
        {maxSlidePose, MailEvent::action_select_what_to_do},
        {width() - maxSlidePose / 2, MailEvent::action_fast_archive},
        {width(), MailEvent::action_fast_signature},
    };
    // The first end beyond x wins, so the ends have to ascend. In a row 1000 wide they are about
    // 145, 291, 436, 782 and 1000: x = 200 gives action_erja_this_mail and x = 900 gives
    // action_fast_signature.
    for (const auto& [end, action] : zoneEnds) {
        if (x < end)
            return action;
    }
    return {};
}

} // namespace orvanta
