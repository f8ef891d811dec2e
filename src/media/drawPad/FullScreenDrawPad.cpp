/*
 * Runs a single overlay through static methods, which reach it by ME and do nothing, or answer
 * null or blank, while there is none. setUp() has to measure the drawing area before edit() builds
 * a pad in it. Confirming hides the overlay but keeps the pad, so the callback can still fetch the
 * drawing; hide() or the next edit() drops it.
 */
#include "media/drawPad/FullScreenDrawPad.h"

#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/PopMenu2.h"
#include "controls/popForm/PopButton.h"
#include "media/drawPad/DrawPad.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace orvanta {

namespace {

/// Ahead of the pop-up or the page beneath, whose closing would lose the drawing.
constexpr int backKeyPriority = 100000;

Weak<FullScreenDrawPad> ME;

} // namespace

void FullScreenDrawPad::init()
{
    ME = this;
    autoOriented_ = Device::autoOrients;
    back_ = &part("back_mc");
    minimize_ = &part("minimizel_screen_mc");
    done_ = Obj::findThisClass<PopButton>(this);
    Obj::setButton(minimize_, {this, &FullScreenDrawPad::itsReadyToExport});
    Obj::setButton(done_, {this, &FullScreenDrawPad::itsReadyToExport});
    Application::events().on(KeyboardEvent::KEY_DOWN, this, &FullScreenDrawPad::onKey, {.priority = backKeyPriority});
    setVisible(false);
}

void FullScreenDrawPad::setUp(const QRectF& stageRect)
{
    if (!ME)
        return;
    ME->done_->setUp(Lang::t("use_it"));
    ME->setPosition(stageRect.topLeft());
    ME->back_->setWidth(stageRect.width());
    ME->back_->setHeight(stageRect.height());
    // The ground reaches the window's edges; the pad and its buttons keep to the design's column, as pages do.
    const double left = std::max(0.0, -stageRect.left());
    // For a stage rectangle that starts at -160 and is 960 wide, and a design 640 wide, left is
    // 160 and the width min(960 - 160, 640) = 640, so the button's middle lies at 160 + 320 = 480.
    const double width = std::min(stageRect.width() - left, Stage::designSize.width());
    const double buttonHeight = ME->done_->height();
    ME->done_->setPosition({left + width / 2, stageRect.height() - buttonHeight / 2});
    ME->minimize_->setX(left);
    ME->drawingArea_ = {left, 0, width, stageRect.height() - buttonHeight};
}

void FullScreenDrawPad::edit(quint32 backGroundColor, const PadPicture& backGroundBitmap,
                             const PadPicture& lastDrawnShape, const Callback<>& OnDone)
{
    if (!ME)
        return;
    // Has to come before turning is switched off below, since its close() may switch it on again.
    hide();
    ME->onDone_ = OnDone;
    ME->setVisible(true);
    ME->pad_ = ME->add<DrawPad>(backGroundColor, ME->drawingArea_, backGroundBitmap, lastDrawnShape);
    ME->pad_->setEnableFullScreenButton(false);
    // The pad was added last and lies above the buttons until they are brought forward.
    Obj::moveFront(ME->done_);
    Obj::moveFront(ME->minimize_);
    if (ME->autoOriented_)
        Device::autoOrients = false;
}

SharedBitmapData FullScreenDrawPad::exportBitmap(bool exportMinArea, bool withBackGround)
{
    return ME && ME->pad_ ? ME->pad_->exportBitmap(exportMinArea, withBackGround) : nullptr;
}

std::shared_ptr<Bitmap> FullScreenDrawPad::exportDrawing(bool exportMinArea, bool withBackGround)
{
    return ME && ME->pad_ ? ME->pad_->exportDrawing(exportMinArea, withBackGround) : nullptr;
}

bool FullScreenDrawPad::isBlank()
{
    return !ME || !ME->pad_ || ME->pad_->isBlank();
}

void FullScreenDrawPad::hide()
{
    if (!ME)
        return;
    ME->close();
    ME->removeChild(std::exchange(ME->pad_, nullptr));
}

void FullScreenDrawPad::onKey(KeyboardEvent& key)
{
    const int code = key.keyCode;
    const bool goesBack = code == Keyboard::BACK || code == Keyboard::BACKSPACE || code == Keyboard::PAGE_UP;
    // Messages lie above the overlay.
    if (!goesBack || !visible() || PopMenu2::isOpen())
        return;
    // Keeps the key from the platform's own reaction and from listeners of lower priority, which
    // would go back as well.
    key.preventDefault();
    key.stopImmediatePropagation();
    itsReadyToExport();
}

// Closes first: if the callback opens the overlay again, a later close would hide the new pad at
// once.
void FullScreenDrawPad::itsReadyToExport()
{
    close();
    onDone_();
}

void FullScreenDrawPad::close()
{
    setVisible(false);
    if (autoOriented_)
        Device::autoOrients = true;
}

} // namespace orvanta
