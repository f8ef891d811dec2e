#include "media/drawPad/Paper.h"

#include <QLineF>

namespace orvanta {

namespace {

constexpr double exportMargin = 2;
/// Each step of the spring pulls by this fraction of the distance, then keeps this share of the velocity.
constexpr double springDivisor = 30;
constexpr double damping = 0.7;
constexpr int springStepsPerTick = 10;
/// Enough for the pen to reach the pointer.
constexpr int ticksToCatchUp = 20;
constexpr double shortestSegment = 1;
/// The pen starts towards a point beside the first, so that a tap leaves a mark.
constexpr QPointF firstPull(2, 0);
constexpr double flattenResolution = 2;
constexpr qint64 flattenDelayMs = 200;

} // namespace

Paper::Paper(SharedBitmapData background, SharedBitmapData lastDrawing)
    : backImage_(make<Bitmap>(std::move(background))), lastDrawing_(std::move(lastDrawing))
{
}

void Paper::init()
{
    addChild(backImage_);
    drawingContainers_ = add<Clip>();
    cashedPlace_ = drawingContainers_->add<Clip>();
    cashedPlace_->add<Bitmap>(std::move(lastDrawing_));
    penPlace_ = drawingContainers_->add<Clip>();
    rubberPlace_ = drawingContainers_->add<Clip>();
    on(Event::REMOVED_FROM_STAGE, this, &Paper::onRemoved);
}

void Paper::startDraw(quint32 color, double thickness, QPointF point, const SharedBitmapData& bitmapData, bool isRubber)
{
    if (!openStroke_.empty())
        stopDraw();
    captureTimer_.stop();
    erasing_ = isRubber;

    const auto begin = [&](const QBrush& brush) {
        Graphics& graphics = (isRubber ? rubberPlace_ : penPlace_)->add<Shape>()->graphics();
        graphics.beginStroke(point, thickness, brush);
        openStroke_.push_back(&graphics);
    };
    // The colour lies under a picture too, or the eraser would fail beside the picture and where that is transparent.
    begin(rgb(color));
    if (bitmapData)
        begin(QBrush(bitmapData->image()));

    lastPoint_ = stablePoint_ = point;
    velocity_ = {};
    target_ = point + firstPull;
    on(Event::ENTER_FRAME, this, &Paper::drawLines);
}

void Paper::drawLines()
{
    for (int step = 0; step < springStepsPerTick; ++step) {
        velocity_ = (velocity_ + (target_ - stablePoint_) / springDivisor) * damping;
        stablePoint_ += velocity_;
        if (QLineF(lastPoint_, stablePoint_).length() <= shortestSegment)
            continue;
        lastPoint_ = stablePoint_;
        for (Graphics* graphics : openStroke_)
            graphics->lineTo(lastPoint_);
    }
}

void Paper::stopDraw()
{
    for (int tick = 0; tick < ticksToCatchUp; ++tick)
        drawLines();
    closeStroke();
    if (rubberPlace_->numChildren() > 0)
        captureAndSaveDrawing();
    else if (penPlace_->numChildren() > 0)
        captureTimer_.start(flattenDelayMs, {this, &Paper::captureAndSaveDrawing});
}

void Paper::canselCurrentOpenDraw()
{
    Clip* layer = erasing_ ? rubberPlace_ : penPlace_;
    const int kept = layer->numChildren() - int(openStroke_.size());
    closeStroke();
    while (layer->numChildren() > kept)
        layer->removeChildAt(kept);
}

void Paper::closeStroke()
{
    openStroke_.clear();
    off(Event::ENTER_FRAME, this, &Paper::drawLines);
}

void Paper::onRemoved()
{
    closeStroke();
    captureTimer_.stop();
}

void Paper::clear()
{
    importBitmap(make<Bitmap>());
}

void Paper::importBitmap(const std::shared_ptr<Bitmap>& bitmap)
{
    closeStroke();
    penPlace_->removeAllChildren();
    rubberPlace_->removeAllChildren();
    cashedPlace_->removeAllChildren();
    cashedPlace_->addChild(bitmap);
}

QRectF Paper::drawnBounds() const
{
    return cashedPlace_->localBounds() | penPlace_->localBounds();
}

void Paper::captureAndSaveDrawing()
{
    captureTimer_.stop();
    // On whole units the old pixels are copied as they are, so that repeated flattening blurs nothing.
    importBitmap(capture(*drawingContainers_, drawnBounds().toAlignedRect(), flattenResolution));
}

std::shared_ptr<Bitmap> Paper::exportBitmap(bool exportMinArea, bool withBackGround, double resolution)
{
    if (captureTimer_.isRunning())
        captureAndSaveDrawing();

    DisplayObject& source = withBackGround ? static_cast<DisplayObject&>(*this) : *drawingContainers_;
    if (!exportMinArea && backImage_->bitmapData())
        return capture(source, backImage_->localBounds(), resolution);
    return capture(
        source, seenBounds(source, withBackGround).adjusted(-exportMargin, -exportMargin, exportMargin, exportMargin),
        resolution);
}

bool Paper::isBlank()
{
    if (captureTimer_.isRunning())
        captureAndSaveDrawing();
    return seenBounds(*drawingContainers_, false).isEmpty();
}

QRectF Paper::seenBounds(DisplayObject& source, bool withBackGround)
{
    QRectF rough = drawnBounds();
    if (withBackGround)
        rough |= backImage_->localBounds();
    if (rough.isEmpty())
        return {};
    // A pixel more on each side for the smoothed edges of the strokes. The bounds stay on whole units, so that an
    // export put back where it came from and exported again gives the very same pixels.
    const QRect area = rough.toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect seen = capture(source, area, 1)->bitmapData()->visibleRect();
    return seen.isEmpty() ? QRectF() : QRectF(seen.translated(area.topLeft()));
}

std::shared_ptr<Bitmap> Paper::capture(DisplayObject& source, const QRectF& area, double resolution)
{
    const auto pixels = BitmapData::create(area.width() * resolution, area.height() * resolution);
    const auto liftedMask = source.mask();
    source.setMask(nullptr);
    if (rubberPlace_->numChildren() > 0)
        rubberPlace_->setBlendMode(BlendMode::Erase);
    pixels->draw(source, QTransform::fromScale(resolution, resolution).translate(-area.x(), -area.y()));
    rubberPlace_->setBlendMode(BlendMode::Normal);
    source.setMask(liftedMask);

    auto bitmap = make<Bitmap>(pixels);
    bitmap->setScale(1 / resolution);
    bitmap->setPosition(area.topLeft());
    return bitmap;
}

} // namespace orvanta
