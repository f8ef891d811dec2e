#pragma once

#include "platform/display/DisplayObject.h"

#include <QPointer>
#include <QWidget>

namespace orvanta {

/// Makes a widget that its parent owns.
template <class W>
W* makeChildWidget(QWidget* parent)
{
    return std::make_unique<W>(parent).release();
}

/// A real widget laid over the stage. It lies above everything drawn and appears in no capture, so its owner places
/// it on every tick and detaches it while something should cover it. Detaching keeps its content.
class NativeView : public EventDispatcher {
public:
    NativeView();
    ~NativeView() override;

    /// A view is seen while it is both attached and visible. It starts detached and visible.
    bool isAttached() const { return attached_; }
    void setAttached(bool attached);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// In stage units; only the part inside `clip` shows.
    QRectF viewport() const { return viewport_; }
    void setViewport(const QRectF& viewport, std::optional<QRectF> clip = {});
    /// Covers the object's bounds, clipped as the object is.
    void placeOver(const DisplayObject& object) { setViewport(object.stageBounds(), object.stageClip()); }

protected:
    /// The parent for the view's widget.
    QWidget* frame() const { return frame_; }
    /// The child of frame() that fills the viewport.
    void setContent(QWidget* content);
    /// Window pixels per stage unit.
    double scale() const { return scale_; }
    virtual void scaleChanged() {}

private:
    void place();

    /// Cut to the clip; the content hangs out of it.
    QPointer<QWidget> frame_;
    QPointer<QWidget> content_;
    QRectF viewport_;
    std::optional<QRectF> clip_;
    double scale_ = 1;
    bool attached_ = false;
    bool visible_ = true;
};

} // namespace orvanta
