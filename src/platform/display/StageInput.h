#pragma once

#include "platform/display/DisplayObject.h"

namespace orvanta {

/// Turns what the window reports into pointer and touch events on the display tree. Points are in stage units.
class StageInput {
public:
    /// Where the pointer is or last was.
    QPointF position() const { return position_; }
    bool isPressed() const { return pressed_; }
    /// Who gets a press there: the top-most object that takes the mouse, or the stage.
    static InteractiveObject& targetAt(QPointF point);
    bool showsHandCursor() const;

    void press(QPointF point);
    void move(QPointF point);
    /// A release that the system forced makes no click.
    void release(QPointF point, bool mayClick = true);
    void wheel(QPointF point, int notches, bool ctrlKey);

    void beginTouch(int id, QPointF point);
    void moveTouch(int id, QPointF point);
    void endTouch(int id, QPointF point, bool mayClick = true);

    void startDrag(DisplayObject& object, std::optional<QRectF> bounds);
    void stopDrag(const DisplayObject& object);

private:
    void sendTouch(EventType type, int id, QPointF point);

    struct Drag {
        Weak<DisplayObject> object;
        QPointF offset;
        std::optional<QRectF> bounds;
    };

    QPointF position_;
    bool pressed_ = false;
    Weak<InteractiveObject> pressedObject_;
    std::optional<int> primaryTouch_;
    int touches_ = 0;
    Drag drag_;
};

} // namespace orvanta
