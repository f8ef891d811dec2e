/*
 * Puts a modal screen on the stage and hands its result to one callback. Opening stores the
 * callback, joins the stage, then hooks up resizing, the back button and the keys; the first
 * layout comes last, once the screen is on the stage. Leaving takes the screen off before the
 * callback runs, so the callback finds it gone.
 */
#include "platform/media/PictureScreen.h"

#include "platform/artwork/Theme.h"
#include "platform/device/Application.h"
#include "platform/display/Stage.h"

namespace orvanta {

namespace {

Weak<PictureScreen> openScreen;

} // namespace

void PictureScreen::open(const PictureAnswer& answer)
{
    if (PictureScreen* former = std::exchange(openScreen, this))
        former->removeFromParent();
    answer_ = answer;
    Stage::instance().addChild(share(this));
    stage()->clearFocus();
    stage()->on(Event::RESIZE, this, &PictureScreen::coverStage);
    part("heading_mc/back_mc").on(MouseEvent::CLICK, this, &PictureScreen::goBack);
    // Highest priority, so that handleKey sees a key first and can keep it from the listeners
    // behind it.
    Application::events().on(KeyboardEvent::KEY_DOWN, this, &PictureScreen::handleKey,
                             {.priority = std::numeric_limits<int>::max()});
    // The application's own gestures listen on the stage, and must not act on what this screen hides.
    for (const EventType type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_WHEEL, TouchEvent::TOUCH_BEGIN})
        on(type, this, [](Event& event) { event.stopPropagation(); });
    coverStage();
}

void PictureScreen::finish(const std::optional<QByteArray>& picture)
{
    removeFromParent();
    std::exchange(answer_, {})(picture);
}

void PictureScreen::coverStage()
{
    const QRectF window = Stage::instance().visibleArea();
    setPosition(window.topLeft());
    part("heading_mc").setX(window.width());
    // A 400 by 800 window with a bar of 50 units leaves an area 750 high that starts at y 50.
    layOut(QRectF(QPointF(), window.size()).adjusted(0, Theme::measure("topBar"), 0, 0));
}

void PictureScreen::handleKey(KeyboardEvent& key)
{
    key.stopImmediatePropagation();
    key.preventDefault();
    if (key.keyCode == Keyboard::BACK)
        goBack();
}

} // namespace orvanta
