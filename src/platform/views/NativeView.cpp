/*
 * Keeps a real widget in step with an area of the stage. The setters only record their part of the
 * state and then call place(), which works out focus, geometry and visibility together, so they
 * may come in any order. Until setContent() has supplied a child, nothing is placed and the frame
 * stays hidden.
 */
#include "platform/views/NativeView.h"

#include "platform/display/Canvas.h"
#include "platform/display/Window.h"

namespace orvanta {

NativeView::NativeView()
{
    if (!Window::current())
        throw std::logic_error("A native view needs the window");
    frame_ = makeChildWidget<QWidget>(Window::current());
    frame_->setCursor(Qt::ArrowCursor);
    frame_->hide();
}

NativeView::~NativeView()
{
    if (!frame_)
        return;
    setAttached(false);
    // The view may be dropped by a handler of its own widget's event.
    frame_->deleteLater();
}

void NativeView::setAttached(bool attached)
{
    attached_ = attached;
    place();
}

void NativeView::setVisible(bool visible)
{
    visible_ = visible;
    place();
}

void NativeView::setViewport(const QRectF& viewport, std::optional<QRectF> clip)
{
    viewport_ = viewport;
    clip_ = clip;
    place();
}

void NativeView::setContent(QWidget* content)
{
    content_ = content;
    place();
}

void NativeView::place()
{
    const Window* window = Window::current();
    if (!window || !frame_ || !content_)
        return;
    // Clearing the focus may run handlers that let go of the view, which must outlast this method.
    // In the destructor it is null.
    const auto keepAlive = weak_from_this().lock();
    // Left to itself Qt would pass the focus on to the next editor.
    if (!(attached_ && visible_) && frame_->isAncestorOf(window->focusWidget()))
        Stage::instance().clearFocus();

    const QTransform toWindow = window->stageToWindow();
    const auto inWindow = [&](const QRectF& area) { return snappedToPixels(toWindow.mapRect(area)).toRect(); };
    const QRect whole = inWindow(viewport_);
    const QRect shown = clip_ ? whole & inWindow(*clip_) : whole;
    frame_->setGeometry(shown);
    // The content keeps its full size: if whole starts at x 100 and shown at x 120, it sits at
    // -20.
    content_->setGeometry(whole.translated(-shown.topLeft()));
    frame_->setVisible(attached_ && visible_);
    if (std::exchange(scale_, toWindow.m11()) != scale_)
        scaleChanged();
}

} // namespace orvanta
