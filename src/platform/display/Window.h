#pragma once

#include "platform/display/Stage.h"
#include "platform/events/Clock.h"

#include <QWidget>

#include <map>

class QTouchEvent;

namespace orvanta {

/// The one window: paints the stage after each change and feeds it with input. Native views are its child widgets.
class Window final : public QWidget, public Object, private StageHost {
public:
    explicit Window(QSize size);
    ~Window() override;

    /// Null when there is none.
    static Window* current();

    /// From stage units to the window's coordinates.
    QTransform stageToWindow() const { return Stage::transformInto(size()); }
    /// Calls back after each painted frame, with the part of the window that it painted.
    void setPaintObserver(Callback<void(const QRect&)> observer) { paintObserver_ = std::move(observer); }
    /// Takes the size and place that the window had when the program last ended, on the screen it was on if that is
    /// still there, and always within the screens there are now; the first start keeps the size given. The place is
    /// kept again as the program ends.
    void rememberPlace();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void repaintSoon(const std::optional<QRectF>& stageArea) override;
    void commitNativeEdit() override;
    double pixelsPerUnit() const override { return stageToWindow().m11() * devicePixelRatioF(); }

    QPointF toStage(QPointF point) const { return stageToWindow().inverted().map(point); }
    void handleTouch(const QTouchEvent& event);
    void keepPlace();
    /// True when a listener has taken the key.
    bool handleKey(const QKeyEvent& event);

    Timer resizePause_;
    Callback<void(const QRect&)> paintObserver_;
    bool wholeRepaintRequested_ = false;
    int wheelRemainder_ = 0;
    /// The last stage position of each finger that is down.
    std::map<int, QPointF> touches_;
};

/// The application's code for a key; 0 for one that has none.
int keyCodeOf(const QKeyEvent& event);

} // namespace orvanta
