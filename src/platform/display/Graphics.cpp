#include "platform/display/Graphics.h"

#include "platform/display/Canvas.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <unordered_map>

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
        canvas.fillUncovered((box & canvas.clip).toRect(), figure.fill);
        return;
    }
    QPen pen = figure.stroke;
    pen.setWidthF(bordered ? std::max(1.0, roundHalfUp(pen.widthF() * scale)) : 0);
    // Where neither a corner nor the border reaches, with a pixel to spare for antialiasing, a box is its fill alone.
    // A part of a large box repainted there, as under a fading text, is filled instead of the whole outline being
    // rasterised, which would cost as much as painting the whole box.
    if (figure.fill.style() == Qt::SolidPattern) {
        const double edge = pen.widthF() + 1;
        const double corner = std::max(edge, radius + 1);
        if (box.adjusted(edge, corner, -edge, -corner).contains(canvas.clip) ||
            box.adjusted(corner, edge, -corner, -edge).contains(canvas.clip)) {
            canvas.fillUncovered(canvas.clip.toAlignedRect(), figure.fill);
            return;
        }
    }
    const double inset = pen.widthF() / 2;
    painter.setPen(pen);
    painter.setBrush(figure.fill);
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

/// Whether a point lies within the distance of a path of straight lines; none for a path with curves. With round caps
/// and joints, that is the outline of its stroke, and far cheaper to find for a long one than the outline itself.
std::optional<bool> nearLines(const QPainterPath& path, QPointF point, double distance)
{
    const double squared = distance * distance;
    bool near = false;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element& element = path.elementAt(index);
        if (element.isCurveTo())
            return std::nullopt;
        if (!element.isLineTo() || near)
            continue;
        const QPointF from = path.elementAt(index - 1);
        const QPointF along = QPointF(element) - from;
        const double length = QPointF::dotProduct(along, along);
        const double share = length > 0 ? std::clamp(QPointF::dotProduct(point - from, along) / length, 0.0, 1.0) : 0;
        const QPointF away = point - (from + share * along);
        near = QPointF::dotProduct(away, away) <= squared;
    }
    return near;
}

/// Draws the path with the painter's pen, from an element on, which is taken as the start of a line. A stroke of
/// straight lines with round caps and joints goes in pieces, which look the same together: the rasteriser fills one
/// long outline that crosses itself many times far more slowly than many short ones.
void drawStroke(QPainter& painter, const QPainterPath& path, int from = 0)
{
    constexpr int linesPerPiece = 32;
    const QPen& pen = painter.pen();
    bool lines = pen.capStyle() == Qt::RoundCap && pen.joinStyle() == Qt::RoundJoin;
    for (int index = from + 1; lines && index < path.elementCount(); ++index)
        lines = !path.elementAt(index).isCurveTo();
    if (!lines && from == 0) {
        painter.drawPath(path);
        return;
    }
    QPainterPath piece(path.elementAt(from));
    for (int index = from + 1; index < path.elementCount(); ++index) {
        const QPainterPath::Element& element = path.elementAt(index);
        const bool ends = element.isMoveTo() || piece.elementCount() > linesPerPiece;
        if (ends && piece.elementCount() > 1)
            painter.drawPath(piece);
        if (ends)
            piece = QPainterPath(element.isMoveTo() ? QPointF(element) : piece.currentPosition());
        if (!element.isMoveTo())
            piece.lineTo(element);
    }
    if (piece.elementCount() > 1 || path.elementCount() - from == 1)
        painter.drawPath(piece);
}

/// Pictures of figures are kept up to this size.
constexpr qint64 mostKeptPixels = 256 * 256;

/// Where a figure may put ink, in its own units.
QRectF inked(const Figure& figure)
{
    const double reach = figure.stroke.style() == Qt::NoPen ? 0 : figure.stroke.widthF() / 2;
    const QRectF drawn = figure.kind == Figure::Kind::Path ? figure.bounds() : figure.path.boundingRect() | figure.box;
    return drawn.adjusted(-reach, -reach, reach, reach);
}

bool samePixels(const QImage& image, const QRect& area, const QImage& pixels)
{
    const auto rowBytes = std::size_t(area.width()) * 4;
    for (int row = 0; row < area.height(); ++row) {
        if (std::memcmp(image.constScanLine(area.top() + row) + std::ptrdiff_t(area.left()) * 4,
                        pixels.constScanLine(row), rowBytes) != 0)
            return false;
    }
    return true;
}

/// Whether the outermost pixels of two pictures of one size are the same.
bool sameEdges(const QImage& one, const QImage& other)
{
    const int right = one.width() - 1;
    const int bottom = one.height() - 1;
    for (const int row : {0, bottom}) {
        if (std::memcmp(one.constScanLine(row), other.constScanLine(row), std::size_t(one.width()) * 4) != 0)
            return false;
    }
    for (int row = 1; row < bottom; ++row) {
        const auto* first = reinterpret_cast<const quint32*>(one.constScanLine(row));
        const auto* second = reinterpret_cast<const quint32*>(other.constScanLine(row));
        if (first[0] != second[0] || first[right] != second[right])
            return false;
    }
    return true;
}

bool isSeen(const QBrush& brush)
{
    return brush.style() != Qt::NoBrush && (brush.style() != Qt::SolidPattern || brush.color().alpha() > 0);
}

/// Whether two figures come out as the same pixels when drawn alike. A box is drawn the same wherever it lies.
bool drawnAlike(const Figure& one, const Figure& other)
{
    const bool box = one.kind == Figure::Kind::Box;
    return one.kind == other.kind && one.radius == other.radius && one.fill == other.fill &&
           one.stroke == other.stroke && (box ? one.box.size() == other.box.size() : one.box == other.box) &&
           (box || samePath(one.path, other.path));
}

std::size_t hashOf(const Figure& figure)
{
    std::size_t hash = qHashMulti(0, int(figure.kind), figure.radius, figure.box.width(), figure.box.height(),
                                  figure.fill.color().rgba(), int(figure.fill.style()), figure.stroke.widthF(),
                                  figure.stroke.color().rgba(), int(figure.stroke.style()));
    if (figure.kind == Figure::Kind::Box)
        return hash;
    hash = qHashMulti(hash, figure.box.x(), figure.box.y());
    for (int index = 0; index < figure.path.elementCount(); ++index) {
        const QPainterPath::Element& element = figure.path.elementAt(index);
        hash = qHashMulti(hash, int(element.type), element.x, element.y);
    }
    return hash;
}

} // namespace

bool samePath(const QPainterPath& one, const QPainterPath& other)
{
    if (one.elementCount() != other.elementCount() || one.fillRule() != other.fillRule())
        return false;
    for (int index = 0; index < one.elementCount(); ++index) {
        const QPainterPath::Element& mine = one.elementAt(index);
        const QPainterPath::Element& theirs = other.elementAt(index);
        if (mine.type != theirs.type || mine.x != theirs.x || mine.y != theirs.y)
            return false;
    }
    return true;
}

/// The pixels of figures as they came out, for every figure drawn alike: a pop-up, a picker or a row built again draws
/// the same figures at the same sizes as the one before it, and a list's rows draw the same boxes and icons. The
/// pixels are the same as the figure's own would be, so that they are used from its first paint on.
class Graphics::Alike {
public:
    static Alike& pixels()
    {
        static Alike alike;
        return alike;
    }

    QImage find(const Figure& figure, std::size_t hash, const KeptPixels& way, QPainter::RenderHints hints)
    {
        const auto [from, to] = byHash_.equal_range(hash);
        for (auto found = from; found != to; ++found) {
            const Entry& entry = *found->second;
            if (entry.way.transform == way.transform && entry.way.box == way.box &&
                entry.way.unitScale == way.unitScale && entry.hints == hints && drawnAlike(entry.figure, figure)) {
                entries_.splice(entries_.begin(), entries_, found->second);
                return entry.way.pixels;
            }
        }
        return {};
    }

    void add(const Figure& figure, std::size_t hash, const KeptPixels& way, QPainter::RenderHints hints)
    {
        entries_.push_front({hash, figure, way, hints});
        // A box is told by its size alone.
        if (figure.kind == Figure::Kind::Box)
            entries_.front().figure.path = {};
        byHash_.emplace(hash, entries_.begin());
        // What a figure still shows costs little more here; what only this holds is kept up to a bound, the pixels
        // used longest ago going first.
        qint64 alone = 0;
        for (const Entry& entry : entries_)
            alone += entry.way.pixels.isDetached() ? entry.cost() : 0;
        for (auto entry = entries_.end(); alone > mostBytes && entry != entries_.begin();) {
            if (!(--entry)->way.pixels.isDetached())
                continue;
            alone -= entry->cost();
            const auto [from, to] = byHash_.equal_range(entry->hash);
            byHash_.erase(std::find_if(from, to, [&](const auto& pair) { return pair.second == entry; }));
            entry = entries_.erase(entry);
        }
    }

private:
    /// For the figures that are no longer shown: enough for the pickers and pop-ups of every page.
    static constexpr qint64 mostBytes = 8 << 20;

    struct Entry {
        std::size_t hash;
        Figure figure;
        KeptPixels way;
        QPainter::RenderHints hints;

        /// In bytes, with the entry's own and its path's.
        qint64 cost() const
        {
            constexpr qint64 overhead = 1024;
            return way.pixels.sizeInBytes() + figure.path.elementCount() * qint64(sizeof(QPainterPath::Element)) +
                   overhead;
        }
    };

    /// The most recently used first.
    std::list<Entry> entries_;
    std::unordered_multimap<std::size_t, std::list<Entry>::iterator> byHash_;
};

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
    if (stroke.style() == Qt::NoPen)
        return false;
    if (stroke.capStyle() == Qt::RoundCap && stroke.joinStyle() == Qt::RoundJoin) {
        if (const std::optional<bool> near = nearLines(path, point, stroke.widthF() / 2))
            return *near;
    }
    return QPainterPathStroker(stroke).createStroke(path).contains(point);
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
        drawStroke(painter, path);
        painter.restore();
    } else {
        drawStroke(painter, path);
    }
}

void Graphics::changed()
{
    growing_.reset();
    kept_.clear();
    captured_.clear();
    owner_.invalidateBounds();
}

void Graphics::clear()
{
    if (!std::exchange(figures_, {}).empty())
        changed();
}

void Graphics::add(Figure figure)
{
    figures_.push_back(std::move(figure));
    changed();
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
    if (kept_.size() == figures_.size())
        kept_.pop_back();
    if (captured_.size() == figures_.size())
        captured_.pop_back();
    owner_.invalidateBounds();
}

void Graphics::removeLast()
{
    if (figures_.empty())
        return;
    figures_.pop_back();
    changed();
}

QRectF Graphics::bounds() const
{
    QRectF bounds;
    for (const Figure& figure : figures_)
        bounds |= figure.bounds();
    return bounds;
}

bool Graphics::showsAnything() const
{
    return std::ranges::any_of(
        figures_, [](const Figure& figure) { return isSeen(figure.fill) || figure.stroke.style() != Qt::NoPen; });
}

QRectF Graphics::seenBounds() const
{
    QRectF bounds;
    for (const Figure& figure : figures_) {
        if (isSeen(figure.fill) || figure.stroke.style() != Qt::NoPen)
            bounds |= figure.bounds();
    }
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

std::optional<QRectF> Graphics::opaqueBox() const
{
    std::optional<QRectF> largest;
    for (const Figure& figure : figures_) {
        const bool opaque = figure.fill.style() == Qt::SolidPattern && figure.fill.color().alpha() == 255;
        const double area = figure.box.width() * figure.box.height();
        if (figure.kind == Figure::Kind::Box && opaque && figure.radius == 0 && figure.stroke.style() == Qt::NoPen &&
            area > 0 && (!largest || area > largest->width() * largest->height()))
            largest = figure.box;
    }
    return largest;
}

void Graphics::paint(const Canvas& canvas) const
{
    for (std::size_t index = 0; index < figures_.size(); ++index) {
        const Figure& figure = figures_[index];
        if (index + 1 == figures_.size() && paintGrowing(figure, canvas))
            continue;
        if (!paintKept(index, canvas) && !paintCaptured(index, canvas))
            figure.paint(canvas);
    }
}

bool Graphics::worthKeeping(const Figure& figure) const
{
    // Icons are worth it; a drawing of many strokes or a large background is not.
    constexpr std::size_t mostFigures = 16;
    const bool plainBox = figure.kind == Figure::Kind::Box && figure.radius == 0 && figure.stroke.style() == Qt::NoPen;
    return !plainBox && figures_.size() <= mostFigures && figure.stroke.brush().style() != Qt::TexturePattern;
}

bool Graphics::paintKept(std::size_t index, const Canvas& canvas) const
{
    constexpr qint64 leastSharedPixels = 32 * 32;
    const Figure& figure = figures_[index];
    const QTransform& transform = canvas.transform;
    if (!canvas.isAxisAligned() || transform.m11() <= 0 || transform.m22() <= 0 || !worthKeeping(figure))
        return false;
    if (!isSeen(figure.fill) && figure.stroke.style() == Qt::NoPen)
        return true;

    // The figure is drawn moved by whole pixels, which changes nothing in how it looks; what is left of the
    // transform, with the size of a box, decides that.
    QPoint shift;
    QRectF drawn;
    QSizeF box;
    if (figure.kind == Figure::Kind::Box) {
        // Boxes lie on whole pixels, so one looks the same wherever it is.
        const QRectF snapped = snappedToPixels(transform.mapRect(figure.box));
        shift = snapped.topLeft().toPoint();
        box = snapped.size();
        drawn = QRectF(QPointF(), box);
    } else {
        shift = QPoint(int(std::floor(transform.dx())), int(std::floor(transform.dy())));
        drawn = (transform * QTransform::fromTranslate(-shift.x(), -shift.y())).mapRect(inked(figure));
    }
    const QTransform withinPixel = transform * QTransform::fromTranslate(-shift.x(), -shift.y());
    const QTransform key = box.isEmpty() ? withinPixel : QTransform::fromScale(transform.m11(), transform.m22());
    // Antialiasing and snapping reach a pixel beyond.
    const QRect area = drawn.toAlignedRect().adjusted(-2, -2, 2, 2);
    if (area.isEmpty() || qint64(area.width()) * area.height() > mostKeptPixels)
        return false;
    // A box with square corners fills its rows at once, and a small figure is drawn quickly, which takes less than
    // copying the pixels of another: each is drawn anew until it has pixels of its own.
    const bool alike = (figure.kind != Figure::Kind::Box || figure.radius > 0) &&
                       qint64(area.width()) * area.height() >= leastSharedPixels;

    if (kept_.size() < figures_.size())
        kept_.resize(figures_.size());
    KeptPixels& kept = kept_[index];
    const QPainter::RenderHints hints = canvas.painter->renderHints();
    if (kept.transform != key || kept.box != box || kept.unitScale != canvas.unitScale) {
        // A capture at another scale, as a pop-up's backdrop or a picture of a text, leaves the screen's pixels be.
        if (!canvas.onScreen)
            return false;
        kept = {.transform = key, .box = box, .unitScale = canvas.unitScale, .pixels = {}};
        kept.figureHash = hashOf(figure);
        kept.pixels = alike ? Alike::pixels().find(figure, kept.figureHash, kept, hints) : QImage();
        if (kept.pixels.isNull())
            return false;
    }
    if (kept.pixels.isNull() && alike)
        kept.pixels = Alike::pixels().find(figure, kept.figureHash, kept, hints);
    if (kept.pixels.isNull()) {
        kept.pixels = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        kept.pixels.fill(Qt::transparent);
        QPainter painter(&kept.pixels);
        painter.setRenderHints(canvas.painter->renderHints());
        Canvas own = canvas;
        own.painter = &painter;
        own.pixelsToPainter = {};
        own.transform = withinPixel * QTransform::fromTranslate(-area.left(), -area.top());
        own.clip = QRectF(kept.pixels.rect());
        own.opacity = 1;
        own.occlusion = nullptr;
        own.texts = nullptr;
        figure.paint(own);
        if (alike)
            Alike::pixels().add(figure, kept.figureHash, kept, hints);
    }
    if (const QRect target = area.translated(shift); QRectF(target).intersects(canvas.clip))
        canvas.inPixels().drawImage(target.topLeft(), kept.pixels);
    return true;
}

bool Graphics::paintCaptured(std::size_t index, const Canvas& canvas) const
{
    const Figure& figure = figures_[index];
    QPainter& painter = *canvas.painter;
    // Only pixels that the figure alone decides, in a picture that the painter writes to directly.
    if (canvas.onScreen || !worthKeeping(figure) || painter.device()->devType() != QInternal::Image ||
        painter.hasClipping() || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !canvas.pixelsToPainter.isIdentity())
        return false;
    auto& target = static_cast<QImage&>(*painter.device());
    // Antialiasing and snapping reach a pixel beyond; the edges of the area are left as they were.
    const QRect area = canvas.transform.mapRect(inked(figure)).toAlignedRect().adjusted(-3, -3, 3, 3) & target.rect();
    if (target.depth() != 32 || !target.isDetached() || area.isEmpty() ||
        qint64(area.width()) * area.height() > mostKeptPixels || !QRectF(area).intersects(canvas.clip))
        return false;

    if (captured_.size() < figures_.size())
        captured_.resize(figures_.size());
    CapturedOver& captured = captured_[index];
    const QPainter::RenderHints hints = painter.renderHints();
    if (captured.transform != canvas.transform || captured.opacity != canvas.opacity ||
        captured.unitScale != canvas.unitScale || captured.hints != hints || captured.format != target.format() ||
        captured.area != area) {
        captured = {.transform = canvas.transform,
                    .opacity = canvas.opacity,
                    .unitScale = canvas.unitScale,
                    .hints = hints,
                    .format = target.format(),
                    .area = area};
        return false;
    }
    if (!captured.before.isNull() && samePixels(target, area, captured.before)) {
        const auto rowBytes = std::size_t(area.width()) * 4;
        for (int row = 0; row < area.height(); ++row)
            std::memcpy(target.scanLine(area.top() + row) + std::ptrdiff_t(area.left()) * 4,
                        captured.after.constScanLine(row), rowBytes);
        return true;
    }
    QImage before = target.copy(area);
    figure.paint(canvas);
    QImage after = target.copy(area);
    // A figure whose ink reaches the edges, as a sharp corner of a thick stroke may, is not copied: what it drew beyond
    // them would be missing.
    if (sameEdges(before, after)) {
        captured.before = std::move(before);
        captured.after = std::move(after);
    } else {
        captured.before = captured.after = {};
    }
    return true;
}

bool Graphics::paintGrowing(const Figure& figure, const Canvas& canvas) const
{
    const QPainterPath& path = figure.path;
    const int count = path.elementCount();
    const bool stroke = figure.kind == Figure::Kind::Path && figure.fill.style() == Qt::NoBrush &&
                        figure.stroke.style() != Qt::NoPen && count > 0 && path.elementAt(0).isMoveTo();
    // Captures paint once; so does a stroke whose pixels would come out anew each frame.
    const QRect clip = canvas.clip.toAlignedRect();
    if (!stroke || !canvas.onScreen ||
        (growing_ && (growing_->transform != canvas.transform || !growing_->clip.contains(clip))))
        growing_.reset();
    if (!stroke || !canvas.onScreen)
        return false;
    if (!growing_)
        growing_ = GrowingStroke{.transform = canvas.transform, .clip = clip};
    GrowingStroke& growing = *growing_;
    for (int index = std::max(1, growing.paintedElements); index < count; ++index) {
        if (!path.elementAt(index).isLineTo()) {
            growing_.reset();
            return false;
        }
    }

    const QRect needed = canvas.transform.mapRect(figure.bounds()).toAlignedRect().adjusted(-1, -1, 1, 1) & clip;
    if (needed.isEmpty())
        return true;
    if (!growing.area.contains(needed)) {
        // With room to spare, so that a stroke that goes on does not need a larger picture each frame.
        constexpr int spare = 128;
        const QRect area = (needed.adjusted(-spare, -spare, spare, spare) | growing.area) & growing.clip;
        QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        if (!growing.pixels.isNull()) {
            QPainter copy(&pixels);
            copy.setCompositionMode(QPainter::CompositionMode_Source);
            copy.drawImage(growing.area.topLeft() - area.topLeft(), growing.pixels);
        }
        growing.area = area;
        growing.pixels = std::move(pixels);
    }
    if (growing.paintedElements < count) {
        // A piece starts with a round cap where the last one ended, which is what a round joint looks like.
        QPainter painter(&growing.pixels);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(canvas.transform * QTransform::fromTranslate(-growing.area.left(), -growing.area.top()));
        painter.setPen(figure.stroke);
        if (figure.stroke.brush().style() == Qt::TexturePattern)
            painter.setClipRect(figure.stroke.brush().textureImage().rect());
        drawStroke(painter, path, std::max(0, growing.paintedElements - 1));
        growing.paintedElements = count;
    }
    canvas.inPixels().drawImage(needed, growing.pixels, needed.translated(-growing.area.topLeft()));
    return true;
}

} // namespace orvanta
