/*
 * Moves one clip by its share of the extra screen space and restores it when it leaves the stage.
 * Position and scale are remembered at construction and are the base of each later placement, so
 * repeated resizes do not add up.
 */
#include "content/stageManager/StageItem.h"

#include "platform/display/Container.h"

namespace orvanta {

StageItem::StageItem(DisplayObject& object, StageOption options)
    : object_(&object),
      options_(std::move(options)),
      ownPosition_(object.position()),
      absolutePosition_(getAbsolutePose()),
      scaleX0_(object.scaleX()),
      scaleY0_(object.scaleY())
{
    object.on(Event::REMOVED_FROM_STAGE, this, &StageItem::release);
}

void StageItem::resetPose(QSizeF delta, double scaleWidth, double scaleHeight)
{
    if (std::exchange(placedFor_, delta) == delta)
        return;
    // Half, because the extra space lies equally on both sides: a delta width of 200 moves XPose 1
    // by 100, -1 by -100 and 0 not at all.
    const QPointF shift(options_.XPose * delta.width() / 2, options_.YPose * delta.height() / 2);
    object_->setPosition(object_->parent()->globalToLocal(absolutePosition_ + shift));
    scale(scaleWidth, scaleHeight);
}

void StageItem::scale(double scaleWidth, double scaleHeight)
{
    if (options_.resizeX)
        object_->setScaleX(scaleX0_ * scaleWidth);
    if (options_.resizeY)
        object_->setScaleY(scaleY0_ * scaleHeight);
}

void StageItem::release()
{
    object_->setPosition(ownPosition_);
    scale(1, 1);
    dispatch(Event::REMOVED_FROM_STAGE);
}

} // namespace orvanta
