/*
 * Fills a list row from a link and sends that link on in an AppEventContent when the row is
 * clicked at rest. Sliding runs on two independent ENTER_FRAME tracks: animate() eases the
 * position toward Xn and Yn, while animateSliding() eases the clip's frame through frame_. The
 * easing moves the row with Clip::setX() and Clip::setY(), because the overrides here would make
 * each step the new target.
 */
#include "controls/displayPages/LinkItem.h"

#include "base/Obj.h"
#include "content/AppEvent.h"
#include "controls/ScrollZK.h"
#include "controls/TextParag.h"
#include "controls/TitleText.h"
#include "controls/images/Image.h"
#include "platform/display/Stage.h"

namespace orvanta {

namespace {

constexpr double slideDivisor = 5;
constexpr double unnoticeable = 0.01;

} // namespace

void LinkItem::init()
{
    if (searchForElements_)
        findElements();
    setMouseChildren(mouseChildAccept_);
    on(MouseEvent::CLICK, this, &LinkItem::onClick);
    on(ScrollZK::LOCK_SCROLL_TILL_MOUSE_UP, this, &LinkItem::stopClickAcceptingAfterScroll);
    on(Event::REMOVED_FROM_STAGE, this, &LinkItem::unLoadTheAnimation);
    stop();
}

void LinkItem::findElements()
{
    const std::vector<Image*> images = Obj::findAllClass<Image>(this);
    myImage = images.size() == 1 ? images.front() : Obj::findThisClass<Image>(this);
    myTitle = Obj::findThisClass<TitleText>(this);
    myParag = Obj::findThisClass<TextParag>(this);
}

void LinkItem::setSize(double width, double height)
{
    myParentWidth = width;
    myParentHeight = height;
}

void LinkItem::setUp(const SharedLink& linkData)
{
    myLinkData = linkData;
    // A null link leaves the elements as they were, but it is stored, so imSelected() then ignores
    // clicks.
    if (!linkData)
        return;
    setButtonMode(true);
    if (myImage)
        myImage->setUp(linkData->iconURL);
    if (myTitle)
        myTitle->setUp(linkData->name);
    else if (myParag)
        myParag->setUp(linkData->name);
}

void LinkItem::onClick(MouseEvent& event)
{
    if (acceptsClicks_)
        imSelected(&event);
}

void LinkItem::imSelected(MouseEvent*)
{
    if (myLinkData && isAtRest())
        dispatch(AppEventContent(myLinkData));
}

bool LinkItem::isAtRest() const
{
    // NaN means that no position has been set, which counts as rest. Otherwise the row must be
    // less than 1 unit from X0 and not be heading elsewhere: with X0 = 20 a row at 20.5 passes if
    // Xn is 20, and fails if Xn is -80.
    return std::isnan(X0) || std::isnan(Xn) || (std::abs(x() - X0) < 1 && Xn == X0);
}

void LinkItem::stopClickAcceptingAfterScroll()
{
    if (!stage())
        return;
    // The release that ends a scroll also produces a click, so clicks are refused until after it.
    acceptsClicks_ = false;
    stage()->on(MouseEvent::MOUSE_UP, this, &LinkItem::startClckAcceptingAfterScroll);
}

void LinkItem::startClckAcceptingAfterScroll()
{
    // The row may have left the stage since the scroll began, and stage() would then be null.
    Stage::instance().off(MouseEvent::MOUSE_UP, this, &LinkItem::startClckAcceptingAfterScroll);
    // The click of this release is still to come.
    after(0, {this, [this] { acceptsClicks_ = true; }});
}

void LinkItem::setX(double x)
{
    if (std::isnan(X0))
        X0 = x;
    Xn = x;
    Clip::setX(x);
}

void LinkItem::setY(double y)
{
    if (std::isnan(Y0))
        Y0 = y;
    Yn = y;
    Clip::setY(y);
}

void LinkItem::slideHorizontal(double precent, double deltaW, bool animateIt)
{
    if (myButtons)
        myButtons->setAnimate(precent);
    setAnim(precent);
    // With X0 = 10 and deltaW = 200, a precent of -0.5 gives -90, and -3 is clamped to -1 and
    // gives -190.
    Xn = X0 + std::clamp(precent, -1.0, 1.0) * deltaW;
    if (!animateIt) {
        Clip::setX(Xn);
    } else if (std::abs(Xn - x()) > 0) {
        animatorActivated = true;
        on(Event::ENTER_FRAME, this, &LinkItem::animate);
    }
}

void LinkItem::animate()
{
    // Each tick covers a fifth of what is left, so a distance of 100 shrinks to 80, then 64. This
    // never quite arrives, hence the snap to the exact target once both axes are within the
    // threshold.
    Clip::setX(x() + (Xn - x()) / slideDivisor);
    Clip::setY(y() + (Yn - y()) / slideDivisor);
    if (std::abs(Xn - x()) > unnoticeable || std::abs(Yn - y()) > unnoticeable)
        return;
    Clip::setX(Xn);
    Clip::setY(Yn);
    animatorActivated = false;
    off(Event::ENTER_FRAME, this, &LinkItem::animate);
}

void LinkItem::setAnim(double precent)
{
    frame_.aim(*this, precent);
    if (!frame_.hasArrived())
        on(Event::ENTER_FRAME, this, &LinkItem::animateSliding);
}

void LinkItem::animateSliding()
{
    frame_.step(*this);
    if (frame_.hasArrived())
        off(Event::ENTER_FRAME, this, &LinkItem::animateSliding);
}

void LinkItem::unLoadTheAnimation()
{
    off(Event::ENTER_FRAME, this, &LinkItem::animateSliding);
}

} // namespace orvanta
