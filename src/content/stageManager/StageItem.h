#pragma once

#include "platform/display/DisplayObject.h"

namespace orvanta {

/// One anchoring rule; see StageManager::add().
struct StageOption {
    QString name;
    int XPose = 0;
    int YPose = 0;
    bool resizeX = false;
    bool resizeY = false;
};

/// One anchored clip. When the clip leaves the stage it gets its own place and scale back, so that it can be anchored
/// again, and the item sends REMOVED_FROM_STAGE on itself.
class StageItem : public EventDispatcher {
public:
    StageItem(DisplayObject& object, StageOption options);

    DisplayObject* object() const { return object_; }
    QPointF getAbsolutePose() const { return object_->localToGlobal(); }
    /// Does nothing when the clip is placed for this delta already.
    void resetPose(QSizeF delta, double scaleWidth, double scaleHeight);

private:
    void scale(double scaleWidth, double scaleHeight);
    void release();

    Weak<DisplayObject> object_;
    StageOption options_;
    QPointF ownPosition_;
    QPointF absolutePosition_;
    double scaleX0_;
    double scaleY0_;
    std::optional<QSizeF> placedFor_;
};

} // namespace orvanta
