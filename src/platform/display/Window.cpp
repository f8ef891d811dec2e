#include "platform/display/Window.h"

#include "platform/artwork/Theme.h"
#include "platform/device/Application.h"
#include "platform/display/Renderer.h"
#include "platform/events/DeviceKeys.h"
#include "platform/events/Turn.h"
#include "platform/storage/LocalStore.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace orvanta {

namespace {

/// Every new screen size rebuilds the page, so one is reported only when resizing has paused this long.
constexpr qint64 resizePauseMs = 200;
constexpr QSize minimumWindowSize{240, 320};

Window* currentWindow = nullptr;

/// Qt's own record of the geometry, which names the screen and the window's state.
constexpr auto placeKey = "place";

LocalStore& placeStore()
{
    return LocalStore::open("window");
}

StageInput& input()
{
    return Stage::instance().input();
}

/// The parts of a region painted apart, as two fades far from each other in one frame are, or its bounding rectangle
/// where that is not much larger than they are.
std::vector<QRect> partsToPaint(const QRegion& region)
{
    const QRect whole = region.boundingRect();
    qint64 area = 0;
    for (const QRect& part : region)
        area += qint64(part.width()) * part.height();
    if (region.rectCount() < 2 || 2 * area > qint64(whole.width()) * whole.height())
        return {whole};
    return {region.begin(), region.end()};
}

} // namespace

int keyCodeOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return Keyboard::BACK;
    case Qt::Key_HomePage:
        return Keyboard::HOME;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Keyboard::ENTER;
    case Qt::Key_Tab:
        return Keyboard::TAB;
    case Qt::Key_Backspace:
        return Keyboard::BACKSPACE;
    case Qt::Key_PageUp:
        return Keyboard::PAGE_UP;
    default:
        // Punctuation has no code: "!" would pass for Page Up.
        return event.key() < 128 && (event.key() == ' ' || QChar::isLetterOrNumber(char32_t(event.key()))) ? event.key()
                                                                                                           : 0;
    }
}

Window::Window(QSize size)
{
    currentWindow = this;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(minimumWindowSize);
    resize(size);
    setFocus();
    Stage::instance().setHost(this);
    Stage::instance().setScreenSize(this->size());
}

Window::~Window()
{
    Stage::instance().setHost(nullptr);
    currentWindow = nullptr;
}

Window* Window::current()
{
    return currentWindow;
}

void Window::rememberPlace()
{
    // Qt moves a place that no screen holds any more onto the nearest one.
    const Value kept = placeStore().get(placeKey);
    if (const QByteArray* place = kept.as<QByteArray>(); place && restoreGeometry(*place))
        Stage::instance().setScreenSize(size());
    Application::events().on(Application::EXITING, this, &Window::keepPlace);
}

void Window::keepPlace()
{
    placeStore().set(placeKey, saveGeometry());
}

void Window::repaintSoon(const std::optional<QRectF>& stageArea)
{
    if (wholeRepaintRequested_)
        return;
    if (!stageArea) {
        wholeRepaintRequested_ = true;
        update();
        return;
    }
    // Antialiased edges reach into the pixel beyond.
    if (const QRect area = stageToWindow().mapRect(*stageArea).toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
        !area.isEmpty())
        update(area);
}

void Window::commitNativeEdit()
{
    setFocus(Qt::OtherFocusReason);
}

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (const auto& touch = static_cast<QTouchEvent&>(*event);
            touch.deviceType() != QInputDevice::DeviceType::TouchPad) {
            handleTouch(touch);
            return true;
        }
        break;
    case QEvent::Show:
        // The native window sees each key once, whichever widget has the focus.
        windowHandle()->installEventFilter(this);
        [[fallthrough]];
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        Application::setInBackground(event->type() == QEvent::Hide || isMinimized());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool Window::eventFilter(QObject*, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return isKey && handleKey(static_cast<QKeyEvent&>(*event));
}

bool Window::handleKey(const QKeyEvent& event)
{
    const int code = keyCodeOf(event);
    const bool editing = focusWidget() && focusWidget()->testAttribute(Qt::WA_InputMethodEnabled);
    const bool goesBack = code == Keyboard::BACK || code == Keyboard::BACKSPACE || code == Keyboard::PAGE_UP;
    if (code == 0 || QApplication::activePopupWidget() || (editing && goesBack && code != Keyboard::BACK))
        return false;
    // A key that is held down must not close one dialog and page after another.
    if (goesBack && event.isAutoRepeat())
        return true;

    const bool down = event.type() == QEvent::KeyPress;
    if (down && code == Keyboard::BACK)
        commitNativeEdit();
    bool taken = false;
    runTurn([&] {
        taken = !Application::events().dispatch(
            KeyboardEvent(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, code));
    });
    return taken;
}

void Window::paintEvent(QPaintEvent* event)
{
    wholeRepaintRequested_ = false;
    const double ratio = devicePixelRatioF();
    const QTransform toPixels = QTransform::fromScale(ratio, ratio);
    {
        QPainter painter(this);
        for (const QRect& part : partsToPaint(event->region())) {
            // What one part draws beyond its edge must not be drawn a second time over a part already painted.
            painter.setClipRect(part);
            Renderer::paintOver(Theme::color("ground"), Stage::instance(),
                                {.painter = &painter,
                                 .pixelsToPainter = toPixels.inverted(),
                                 .transform = stageToWindow() * toPixels,
                                 .clip = toPixels.mapRect(QRectF(part)).toAlignedRect(),
                                 .unitScale = pixelsPerUnit(),
                                 .onScreen = true});
        }
    }
    paintObserver_(event->rect());
}

void Window::resizeEvent(QResizeEvent*)
{
    resizePause_.start(resizePauseMs, {this, [this] { Stage::instance().setScreenSize(size()); }});
}

void Window::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    commitNativeEdit();
    input().press(toStage(event->position()));
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = toStage(event->position());
    // Another window may have taken the release.
    if (input().isPressed() && touches_.empty() && !event->buttons().testFlag(Qt::LeftButton))
        input().release(point, false);
    input().move(point);
    if (!input().isPressed())
        setCursor(input().showsHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        input().release(toStage(event->position()));
}

void Window::wheelEvent(QWheelEvent* event)
{
    // A touchpad sends a notch in many small parts.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ %= QWheelEvent::DefaultDeltasPerStep;
    for (int notch = 0; notch < std::abs(notches); ++notch)
        input().wheel(toStage(event->position()), notches > 0 ? 1 : -1, event->modifiers() & Qt::ControlModifier);
}

void Window::handleTouch(const QTouchEvent& event)
{
    if (event.type() == QEvent::TouchCancel) {
        for (const auto& [id, point] : std::exchange(touches_, {}))
            input().endTouch(id, point, false);
        return;
    }
    for (const QEventPoint& touch : event.points()) {
        const QPointF point = touches_[touch.id()] = toStage(touch.position());
        if (touch.state() == QEventPoint::Pressed) {
            commitNativeEdit();
            input().beginTouch(touch.id(), point);
        } else if (touch.state() == QEventPoint::Updated) {
            input().moveTouch(touch.id(), point);
        } else if (touch.state() == QEventPoint::Released) {
            touches_.erase(touch.id());
            input().endTouch(touch.id(), point);
        }
    }
}

} // namespace orvanta
