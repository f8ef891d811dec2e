#include "platform/display/Graphics.h"

#include "platform/display/Canvas.h"

#include <algorithm>

namespace orvanta {

namespace {

void paintBox(const Figure& figure, const Canvas& canvas)
{
    const double scaleX = std::abs(canvas.transform.m11());
    const double scale = qFuzzyCompare(scaleX, std::abs(canvas.transform.m22())) ? scaleX : canvas.unitScale;
    const QRectF box = snappedToPixels(canvas.transform.mapRect(figure.box));
    const double radius = std::min({figure.radius * scale, box.width() / 2, box.height() / 2});
    const bool bordered = figure.stroke.style() != Qt::NoPen;
    QPainter& painter = canvas.inPixels();

    if (!bordered && radius == 0) {
        painter.fillRect((box & canvas.clip).toRect(), figure.fill);
        return;
    }
    QPen pen = figure.stroke;
    pen.setWidthF(bordered ? std::max(1.0, roundHalfUp(pen.widthF() * scale)) : 0);
    const double inset = pen.widthF() / 2;
    painter.setPen(pen);
    painter.setBrush(figure.fill);
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

bool isSeen(const QBrush& brush)
{
    return brush.style() != Qt::NoBrush && (brush.style() != Qt::SolidPattern || brush.color().alpha() > 0);
}

} // namespace

Figure Figure::ofBox(const QRectF& box, double radius, const QBrush& fill)
{
    Figure figure{.kind = Kind::Box, .box = box.normalized(), .radius = radius, .fill = fill};
    if (!qIsNaN(box.right() + box.bottom()))
        figure.path.addRoundedRect(figure.box, radius, radius);
    else
        figure.box = {};
    return figure;
}

QRectF Figure::bounds() const
{
    if (kind != Kind::Path)
        return box;
    const double reach = stroke.style() == Qt::NoPen ? 0 : stroke.widthF() / 2;
    return path.isEmpty() ? QRectF() : path.boundingRect().adjusted(-reach, -reach, reach, reach);
}

bool Figure::contains(QPointF point) const
{
    if (!bounds().contains(point))
        return false;
    if (kind == Kind::Icon || (fill.style() != Qt::NoBrush && path.contains(point)))
        return true;
    return stroke.style() != Qt::NoPen && QPainterPathStroker(stroke).createStroke(path).contains(point);
}

void Figure::paint(const Canvas& canvas) const
{
    if ((!isSeen(fill) && stroke.style() == Qt::NoPen) || !canvas.transform.mapRect(bounds()).intersects(canvas.clip))
        return;
    if (kind == Kind::Box && canvas.isAxisAligned()) {
        paintBox(*this, canvas);
        return;
    }

    QPainter& painter = canvas.inLocalUnits();
    painter.setPen(stroke);
    painter.setBrush(fill);
    if (stroke.brush().style() == Qt::TexturePattern) {
        painter.save();
        painter.setClipRect(stroke.brush().textureImage().rect(), Qt::IntersectClip);
        painter.drawPath(path);
        painter.restore();
    } else {
        painter.drawPath(path);
    }
}

void Graphics::clear()
{
    if (!std::exchange(figures_, {}).empty())
        owner_.invalidateBounds();
}

void Graphics::add(Figure figure)
{
    figures_.push_back(std::move(figure));
    owner_.invalidateBounds();
}

void Graphics::fillRect(const QRectF& rect, const QColor& color, double cornerRadius)
{
    add(Figure::ofBox(rect, cornerRadius, color));
}

void Graphics::fillEllipse(const QRectF& rect, const QColor& color)
{
    Figure figure{.fill = color};
    figure.path.addEllipse(rect);
    add(std::move(figure));
}

void Graphics::beginStroke(QPointF start, double thickness, const QBrush& brush)
{
    add({.path = QPainterPath(start), .stroke = QPen(brush, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)});
}

void Graphics::lineTo(QPointF point)
{
    if (figures_.empty())
        return;
    figures_.back().path.lineTo(point);
    owner_.invalidateBounds();
}

void Graphics::removeLast()
{
    if (figures_.empty())
        return;
    figures_.pop_back();
    owner_.invalidateBounds();
}

QRectF Graphics::bounds() const
{
    QRectF bounds;
    for (const Figure& figure : figures_)
        bounds |= figure.bounds();
    return bounds;
}

bool Graphics::contains(QPointF point) const
{
    return std::ranges::any_of(figures_, [&](const Figure& figure) { return figure.contains(point); });
}

QPainterPath Graphics::outline() const
{
    QPainterPath outline;
    for (const Figure& figure : figures_) {
        if (figure.fill.style() != Qt::NoBrush)
            outline.addPath(figure.path);
    }
    return outline;
}

void Graphics::paint(const Canvas& canvas) const
{
    for (const Figure& figure : figures_)
        figure.paint(canvas);
}

} // namespace orvanta
