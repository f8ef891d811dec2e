/*
 * Shows a document as a column of pages in layout units, which unit() turns into widget pixels.
 * Input moves the scroll offset, whose change asks for a repaint; painting requests missing
 * pictures from the worker, and each accepted picture asks for the next repaint. An empty page
 * list, whatever its cause, paints the failure symbol instead.
 */
#include "platform/views/PdfPages.h"

#include "platform/artwork/Artwork.h"
#include "platform/artwork/Theme.h"
#include "platform/display/Canvas.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

#include <QWheelEvent>

namespace orvanta {

namespace {

constexpr double layoutWidth = Stage::designSize.width();
/// A longer page is made narrower instead, which bounds the memory of its picture.
constexpr double longestPage = 8 * layoutWidth;
constexpr double scrollMarkWidth = 8;
constexpr double shortestScrollMark = 64;

} // namespace

PdfPages::PdfPages(QWidget* parent) : QWidget(parent)
{
    if (const MediaPlugin* media = MediaPlugin::get())
        document_ = media->pdf();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    scroll_.on(Event::CHANGE, this, [this] { update(); });
}

bool PdfPages::load(const QString& path)
{
    pages_.clear();
    if (document_ && document_->load(path))
        layOut();
    scroll_.jumpTo(0);
    updateScrollLimit();
    update();
    return !pages_.empty();
}

double PdfPages::unit() const
{
    // Never zero, even for a widget without width, because viewHeight() and follow() divide by it.
    return std::max(1, width()) / layoutWidth;
}

void PdfPages::layOut()
{
    const QSizeF room(layoutWidth - 2 * Theme::measure("margin"), longestPage);
    const double gap = Theme::measure("gap");
    length_ = gap;
    for (int index = 0; index < document_->pageCount(); ++index) {
        // A page without width or height counts as one point, so that it can be scaled. With a gap
        // of 10, pages 500 and 700 high start at 10 and 520, and length_ ends at 1230.
        const QSizeF size = document_->pagePointSize(index).expandedTo({1, 1}).scaled(room, Qt::KeepAspectRatio);
        pages_.push_back({QRectF(QPointF((layoutWidth - size.width()) / 2, length_), size)});
        length_ += size.height() + gap;
    }
}

void PdfPages::updateScrollLimit()
{
    // A new width changes the view's height in layout units though the pages stay put, so each
    // resize must come through here.
    scroll_.setLimit(pages_.empty() ? 0 : length_ - viewHeight());
}

bool PdfPages::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // Mouse and touch events both derive from QPointerEvent, which makes the cast valid for
        // the types listed. Accepting the touch begin is what brings the later touch events here.
        follow(static_cast<QPointerEvent&>(*event));
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void PdfPages::follow(const QPointerEvent& pointer)
{
    if (pointer.points().isEmpty())
        return;
    // Only the first point scrolls; further fingers are ignored.
    const QEventPoint& point = pointer.points().front();
    const double y = point.position().y() / unit();
    if (point.state() == QEventPoint::Pressed)
        scroll_.press(y);
    else if (point.state() == QEventPoint::Released)
        scroll_.release();
    else
        scroll_.moveTo(y);
}

void PdfPages::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel away from the user gives a positive delta and must move towards the start,
    // hence the minus. One full notch of 120 is one wheelStep.
    scroll_.easeBy(-ScrollOffset::wheelStep * event->angleDelta().y() / int(QWheelEvent::DefaultDeltasPerStep));
}

void PdfPages::resizeEvent(QResizeEvent*)
{
    updateScrollLimit();
}

void PdfPages::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color("ground"));
    if (pages_.empty())
        return paintFailure(painter);

    const QRectF view(0, scroll_.value(), layoutWidth, viewHeight());
    // One view height more on either side: a view from 3000 to 4000 keeps pictures between 2000
    // and 5000. Pages in that margin keep what they have but request nothing.
    const QRectF near = view.adjusted(0, -view.height(), 0, view.height());
    painter.save();
    // From here to restore() one painter unit is one device pixel, so that a picture of the
    // target's size is drawn without resampling.
    painter.scale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
    for (int index = 0; index < pageCount(); ++index) {
        if (Page& page = pages_[index]; page.area.intersects(view))
            paintPage(painter, index);
        else if (!page.area.intersects(near) && page.request == 0)
            page = {page.area};
    }
    painter.restore();
    paintScrollMark(painter);
}

void PdfPages::paintPage(QPainter& painter, int index)
{
    Page& page = pages_[index];
    const double pixels = unit() * devicePixelRatioF();
    const QRect target(((page.area.topLeft() - QPointF(0, scroll_.value())) * pixels).toPoint(),
                       (page.area.size() * pixels).toSize());
    // The second test stops each repaint from queuing the same size again, also when rendering
    // gave no picture.
    if (page.picture.size() != target.size() && page.requestedSize != target.size()) {
        page.requestedSize = target.size();
        // The count goes on across loads, so an answer for an earlier file cannot match a page of
        // the new one.
        page.request = ++requests_;
        const auto picture = std::make_shared<QImage>();
        renderer_.run(
            [document = document_.get(), index, size = target.size(), picture] {
                *picture = document->render(index, size);
            },
            {this, [this, index, request = page.request, picture] { pictureRendered(index, *picture, request); }});
    }
    const int edge = std::max(1, qRound(Theme::measure("hairline") * pixels));
    // The white below covers all but a rim, one edge wide at the top and sides and two at the
    // bottom.
    painter.fillRect(target.adjusted(-edge, -edge, edge, 2 * edge), Theme::color("line"));
    painter.fillRect(target, Qt::white);
    // Until the picture of a new size arrives, the one before stands in for it.
    if (!page.picture.isNull())
        painter.drawImage(QRectF(target), page.picture);
}

void PdfPages::pictureRendered(int index, const QImage& picture, quint64 request)
{
    // Pictures of a file that has since been replaced, or of a size since given up, are dropped.
    if (index < 0 || index >= pageCount() || pages_[index].request != request)
        return;
    Page& page = pages_[index];
    page.picture = picture;
    page.request = 0;
    update();
}

void PdfPages::paintScrollMark(QPainter& painter) const
{
    // Nothing to scroll, and the limit is a divisor below.
    if (scroll_.limit() <= 0)
        return;
    const double track = viewHeight() - 2 * scrollMarkWidth;
    // With a view of 1000 and a length of 4000, the track is 984 and the mark 246; halfway down,
    // its top is at 8 + 738 / 2 = 377. The minimum keeps it visible in long files.
    const double length = std::max(shortestScrollMark, track * viewHeight() / length_);
    const double top = scrollMarkWidth + (track - length) * scroll_.value() / scroll_.limit();
    painter.scale(unit(), unit());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color("border"));
    painter.drawRoundedRect(QRectF(scrollMarkWidth, top, scrollMarkWidth, length), scrollMarkWidth / 2,
                            scrollMarkWidth / 2);
}

void PdfPages::paintFailure(QPainter& painter) const
{
    const double ratio = devicePixelRatioF();
    const double pixels = Stage::instance().pixelsPerUnit();
    // In device pixels, like the transform that puts the symbol's origin at the centre;
    // pixelsToPainter leads back to the painter's units. The symbol follows the stage's scale, not
    // unit().
    const QRectF view(QPointF(), size() * ratio);
    Renderer::paint(*makeSymbol("UnreadableFile"),
                    {.painter = &painter,
                     .pixelsToPainter = QTransform::fromScale(1 / ratio, 1 / ratio),
                     .transform = {pixels, 0, 0, pixels, view.center().x(), view.center().y()},
                     .clip = view,
                     .unitScale = pixels});
}

} // namespace orvanta
