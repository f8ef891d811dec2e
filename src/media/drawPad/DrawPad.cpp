/*
 * Builds the pad and turns presses into strokes, paper drags or a trip to the full screen. The
 * build is a chain: init() loads the background, its callback loads the last drawing, and setUp()
 * then creates the paper inside a masked zoom area and the two menus. Until then paper_ is null,
 * and settings made early wait in lock_ and fullScreenButton_. A stroke or drag listens on the
 * Stage from press to release, and unLoad() ends whichever is open.
 */
#include "media/drawPad/DrawPad.h"

#include "controls/ScrollZK.h"
#include "controls/sliderMenu/SliderManager.h"
#include "media/drawPad/DrawPadMenu.h"
#include "media/drawPad/FullScreenDrawPad.h"
#include "media/drawPad/Paper.h"
#include "media/myMultiTouch/zoomer2.h"
#include "platform/display/Stage.h"

namespace orvanta {

namespace {

constexpr double highestZoom = 5;

} // namespace

DrawPad::DrawPad(quint32 backGroundColor, const QRectF& area, PadPicture backGroundBitmap, PadPicture lastDrawnShape)
    : backColor_(backGroundColor),
      area_(area),
      background_(std::move(backGroundBitmap)),
      lastDrawnShape_(std::move(lastDrawnShape))
{
}

void DrawPad::init()
{
    // A new load drops the one before it, so the second picture is asked for from the first one's
    // callback and not here.
    loader_.load(std::exchange(background_, {}), {this, &DrawPad::backGroundLoaded});
}

void DrawPad::backGroundLoaded(const SharedBitmapData& pixels)
{
    backBitmap_ = pixels;
    loader_.load(std::exchange(lastDrawnShape_, {}), {this, &DrawPad::setUp});
}

void DrawPad::setUp(const SharedBitmapData& lastDrawing)
{
    const QRectF box(QPointF(), area_.size());
    setPosition(area_.topLeft());
    add<Shape>()->graphics().fillRect(box, rgb(backColor_));
    Shape* window = add<Shape>();
    window->graphics().fillRect(box, Qt::transparent);

    zoomArea_ = add<Clip>();
    zoomArea_->graphics().fillRect(box, Qt::transparent);
    zoomArea_->setMouseChildren(false);
    // Masking only the paper would leave the enlarged area to take the presses on what lies around the pad.
    zoomArea_->setMask(share(window));
    paper_ = zoomArea_->add<Paper>(backBitmap_, lastDrawing);

    zoomArea_->on(MouseEvent::MOUSE_DOWN, this, &DrawPad::startDrawing);
    on(MouseEvent::MOUSE_DOWN, this, &DrawPad::onPress);
    on(MouseEvent::CLICK, this, &DrawPad::onClick);
    on(Event::ADDED_TO_STAGE, this, &DrawPad::registerZoom);
    on(Event::REMOVED_FROM_STAGE, this, &DrawPad::unLoad);
    // Decoding may end after the pad was added to the stage, when ADDED_TO_STAGE has already
    // passed.
    if (stage())
        registerZoom();

    addMenus();
    applyLock();
}

void DrawPad::addMenus()
{
    topMenu_ = add<DrawPadTopMenu>(width());
    topMenu_->setEnableFullScreenButton(fullScreenButton_);
    topMenu_->on(DrawPadMenu::EVENT_FULL, this, &DrawPad::openFullScreenOne);
    bottomMenu_ = add<DrawPadBottomMenu>(width());
    bottomMenu_->setPosition({width(), height()});

    for (DrawPadMenu* menu : {topMenu_, bottomMenu_}) {
        menu->on(DrawPadMenu::EVENT_DRAG, this, &DrawPad::startDragPaper);
        menu->on(DrawPadMenu::EVENT_PEN, this, [this] { erasing_ = false; });
        menu->on(DrawPadMenu::EVENT_ERASER, this, [this] { erasing_ = true; });
        menu->on(DrawPadMenu::EVENT_REFRESH, this, [this] {
            paper_->clear();
            placePaper();
            dispatch(Event::CHANGE);
        });
    }
}

void DrawPad::setEnableFullScreenButton(bool enabled)
{
    fullScreenButton_ = enabled;
    if (topMenu_)
        topMenu_->setEnableFullScreenButton(enabled);
}

void DrawPad::lock(bool enableMouseDrag, bool enableFullScreenEditor)
{
    lock_ = Lock{enableMouseDrag, enableFullScreenEditor};
    applyLock();
}

void DrawPad::unLock()
{
    lock_.reset();
    applyLock();
}

void DrawPad::applyLock()
{
    if (!paper_)
        return;
    topMenu_->setVisible(!lock_);
    bottomMenu_->setVisible(!lock_);
    zoomArea_->setButtonMode(lock_ && lock_->opensEditor);
    placePaper();
}

// In a pad 800 wide, a paper 600 wide gets x = (800 - 600) / 2 = 100. An empty paper has no width
// to centre and starts at 0. Under a top menu 60 high y is 60, and 0 once a lock hides the menu,
// so applyLock() sets the visibility first.
void DrawPad::placePaper()
{
    paper_->setPosition({paper_->localBounds().isEmpty() ? 0 : (width() - paper_->width()) / 2,
                         topMenu_->visible() ? topMenu_->height() : 0});
}

SharedBitmapData DrawPad::exportBitmap(bool exportMinArea, bool withBackGround)
{
    const auto drawing = exportDrawing(exportMinArea, withBackGround);
    return drawing ? drawing->bitmapData() : nullptr;
}

std::shared_ptr<Bitmap> DrawPad::exportDrawing(bool exportMinArea, bool withBackGround)
{
    return paper_ ? paper_->exportBitmap(exportMinArea, withBackGround) : nullptr;
}

bool DrawPad::isBlank()
{
    return !paper_ || paper_->isBlank();
}

void DrawPad::registerZoom()
{
    // A pad that comes back may still be zoomed, and its present place would become its rest point.
    zoomArea_->setPosition({});
    zoomArea_->setScale(1);
    zoomer2::zoomAct(zoomArea_, {QPointF(), area_.size()}, {this, &DrawPad::onZoomed}, {}, true, highestZoom);
}

// The first finger of a pinch may have begun a stroke, which is dropped here. The flag lasts until
// the next press, so the click that ends a pinch does not open the editor.
void DrawPad::onZoomed()
{
    pinchedSincePress_ = true;
    paper_->canselCurrentOpenDraw();
}

void DrawPad::onPress()
{
    pinchedSincePress_ = false;
    if (lock_ && lock_->drags)
        startDragPaper();
}

void DrawPad::onClick()
{
    if (lock_ && lock_->opensEditor && !pinchedSincePress_)
        openFullScreenOne();
}

void DrawPad::startDrawing(const MouseEvent& press)
{
    if (lock_)
        return;
    const QPointF point = paper_->globalToLocal(press.stagePosition);
    // Erasing is a stroke too, in the background's colour and picture. The last argument puts it
    // in the paper's rubber layer, which cuts it out of the drawing when that is flattened.
    if (erasing_)
        paper_->startDraw(backColor_, topMenu_->thickness, point, backBitmap_, true);
    else
        paper_->startDraw(topMenu_->color, topMenu_->thickness, point);
    drawing_ = true;
    holdScrollers();
    // On the Stage the moves and the release still arrive when the finger has left the pad.
    Stage::instance().on(MouseEvent::MOUSE_MOVE, this, &DrawPad::setThesePoints);
    Stage::instance().on(MouseEvent::MOUSE_UP, this, &DrawPad::stopDrawing);
}

void DrawPad::setThesePoints(const MouseEvent& move)
{
    paper_->lineTo(paper_->globalToLocal(move.stagePosition));
}

void DrawPad::stopDrawing()
{
    Stage::instance().off(MouseEvent::MOUSE_MOVE, this, &DrawPad::setThesePoints);
    Stage::instance().off(MouseEvent::MOUSE_UP, this, &DrawPad::stopDrawing);
    paper_->stopDraw();
    if (std::exchange(drawing_, false))
        dispatch(Event::CHANGE);
}

void DrawPad::startDragPaper()
{
    // Remembers whether the slider lock is this pad's own, so that stopDragPaper() leaves a lock
    // taken elsewhere in place. The old value is kept because a second start before the release
    // would find the sliders locked by the first and never free them.
    lockedSlider_ = lockedSlider_ || !SliderManager::isLocked();
    SliderManager::lock();
    holdScrollers();
    paper_->canselCurrentOpenDraw();
    paper_->startDrag();
    Stage::instance().on(MouseEvent::MOUSE_UP, this, &DrawPad::stopDragPaper);
}

void DrawPad::stopDragPaper()
{
    Stage::instance().off(MouseEvent::MOUSE_UP, this, &DrawPad::stopDragPaper);
    paper_->stopDrag();
    if (std::exchange(lockedSlider_, false))
        SliderManager::unLock();
}

void DrawPad::holdScrollers()
{
    dispatch(ScrollZK::LOCK_SCROLL_TILL_MOUSE_UP, true);
}

// Without this, a removal in mid-gesture would leave the Stage listeners attached and the sliders
// locked. With no gesture open, drawing_ and lockedSlider_ keep it from sending a change or
// freeing another's lock.
void DrawPad::unLoad()
{
    stopDrawing();
    stopDragPaper();
}

void DrawPad::openFullScreenOne()
{
    // The export of nothing is a speck, which would count as part of whatever is drawn next.
    const auto drawing = paper_->isBlank() ? nullptr : exportDrawing(false, false);
    // A blank pad must not keep the origin of an earlier trip, which onEdited() would add to the
    // new drawing.
    handOffOrigin_.reset();
    if (drawing)
        handOffOrigin_ = drawing->position();
    FullScreenDrawPad::edit(backColor_, backBitmap_, drawing ? drawing->bitmapData() : nullptr,
                            {this, &DrawPad::onEdited});
}

void DrawPad::onEdited()
{
    // The full screen's paper began with the drawing at its origin. Without a picture the drawing was cut to what
    // shows, so what comes back goes where that cut began; a pad that held nothing takes it at its origin.
    std::shared_ptr<Bitmap> drawing = FullScreenDrawPad::exportDrawing(false, false);
    if (!drawing)
        drawing = make<Bitmap>();
    // A cut that began at (118, 78) and comes back starting at (-12, 0), because a stroke was
    // added on its left, is placed at (106, 78), so the old strokes stay where they were.
    drawing->setPosition(handOffOrigin_ ? *handOffOrigin_ + drawing->position() : QPointF());
    paper_->importBitmap(drawing);
    zoomer2::resetZoom(zoomArea_);
    dispatch(Event::CHANGE);
}

} // namespace orvanta
