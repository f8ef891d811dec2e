/*
 * Walks a display tree recursively and paints it: paintChild combines transform and opacity,
 * paintWithEffects narrows the clip to a mask and decides whether the object needs a layer,
 * paintPlain draws the content and then the children, and paintChildren leads back to paintChild.
 * paintOver makes this walk twice with one Occlusion, first to collect opaque rectangles and then
 * to paint. Both walks must meet the objects in the same order, because paintPlain refers to an
 * object by the occlusion's count on entry.
 */
#include "platform/display/Renderer.h"

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr QPainter::RenderHints smooth =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// Takes five points whose neighbours share exactly an x or a y, such as (0,0) (10,0) (10,5) (0,5)
// (0,0). A slanted edge changes both and fails. Masks that pass are applied as a plain clip,
// without the cost of a layer.
bool isRectangle(const QPainterPath& path)
{
    constexpr int cornersAndClosingPoint = 5;
    if (path.elementCount() != cornersAndClosingPoint)
        return false;
    for (int index = 1; index < cornersAndClosingPoint; ++index) {
        if (path.elementAt(index).x != path.elementAt(index - 1).x &&
            path.elementAt(index).y != path.elementAt(index - 1).y)
            return false;
    }
    return true;
}

// An erasing child drawn straight onto the target would also cut into what lies beneath its
// parent, so the parent gets a layer. Direct children suffice: a deeper one gives a layer to its
// own parent.
bool hasErasingChild(const Container* container)
{
    return container && std::ranges::any_of(container->children(),
                                            [](const auto& child) { return child->blendMode() == BlendMode::Erase; });
}

/// A picture of its own for effects that apply to a group as a whole.
class Layer {
public:
    Layer(const Canvas& outer, const QRect& area)
        : image_(area.size(), QImage::Format_ARGB32_Premultiplied), area_(area), canvas_(outer)
    {
        image_.fill(Qt::transparent);
        painter_.begin(&image_);
        // A painter begun on the image has a state of its own, so the hints of the outer painter
        // do not carry over.
        painter_.setRenderHints(smooth);
        canvas_.painter = &painter_;
        // The transform stays that of the outer canvas and only the last step to the image is
        // shifted: with an area starting at (100, 40), pixel (103, 45) lands on (3, 5).
        canvas_.pixelsToPainter = QTransform::fromTranslate(-area.x(), -area.y());
        canvas_.clip = area;
        canvas_.opacity = 1;
        // What covers the layer's pixels is known only once it has been composed.
        canvas_.occlusion = nullptr;
    }

    const Canvas& canvas() const { return canvas_; }

    void tint(const QColor& color)
    {
        // SourceIn keeps the alpha already in the layer and replaces its colour, so empty pixels
        // stay empty. The mode is left set; keepOnly, the only drawing that may follow, sets its
        // own.
        painter_.setCompositionMode(QPainter::CompositionMode_SourceIn);
        canvas_.inPixels().fillRect(area_, color);
    }

    void keepOnly(const QPainterPath& outline)
    {
        const QImage& stencil = stencilOf(outline);
        QPainter& painter = canvas_.inPixels();
        // DestinationIn multiplies what the layer holds by the stencil's alpha, so the antialiased
        // edge of the outline fades instead of cutting hard.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(area_.topLeft(), stencil);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    void drawOnto(const Canvas& outer, QPainter::CompositionMode mode)
    {
        // The image is read next, so its painter ends first; nothing can be drawn into the layer
        // after this.
        painter_.end();
        QPainter& painter = outer.inPixels();
        painter.setCompositionMode(mode);
        painter.drawImage(area_.topLeft(), image_);
        // The outer painter is shared with the siblings that follow, which would erase too if
        // DestinationOut stayed set.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

private:
    struct Stencil {
        QRect area;
        QPainterPath outline;
        QImage pixels;
    };

    /// The outline filled over the layer's area. A mask that stays where it is on the screen, as over a picture that
    /// fades, gives the same stencil frame after frame, so the last few are kept.
    const QImage& stencilOf(const QPainterPath& outline) const
    {
        constexpr std::size_t kept = 2;
        // Shared by all layers, latest use first. With A before B, a hit on B moves it to the
        // front, and a miss on C then drops A. The returned reference holds only until the next
        // call.
        static std::vector<Stencil> stencils;
        const auto found = std::ranges::find_if(
            stencils, [&](const Stencil& old) { return old.area == area_ && samePath(old.outline, outline); });
        if (found != stencils.end()) {
            std::rotate(stencils.begin(), found, found + 1);
            return stencils.front().pixels;
        }
        Layer stencil(canvas_, area_);
        stencil.canvas_.inPixels().fillPath(outline, Qt::black);
        // The painter must let go of the image before that is moved into the list.
        stencil.painter_.end();
        if (stencils.size() == kept)
            stencils.pop_back();
        stencils.insert(stencils.begin(), {area_, outline, std::move(stencil.image_)});
        return stencils.front().pixels;
    }

    // Declared before the painter and so destroyed after it: a QPainter must not outlive what it
    // paints on.
    QImage image_;
    QPainter painter_;
    QRect area_;
    Canvas canvas_;
};

} // namespace

void Renderer::paint(const DisplayObject& root, const Canvas& canvas)
{
    canvas.painter->setRenderHints(smooth);
    // Starting here passes by paintChild and paintChildren, which apply transform, alpha and
    // visibility.
    paintWithEffects(root, canvas, true, Pass::Paint);
}

void Renderer::paintOver(const QColor& ground, const DisplayObject& root, Canvas canvas)
{
    Occlusion occlusion;
    canvas.occlusion = &occlusion;
    paintWithEffects(root, canvas, true, Pass::CollectOpaque);
    occlusion.rewind();
    canvas.painter->setRenderHints(smooth);
    // The ground has to wait for the first walk, since only then are all the opaque rectangles
    // known.
    canvas.fillUncovered(canvas.clip.toAlignedRect(), ground);
    paintWithEffects(root, canvas, true, Pass::Paint);
}

void Renderer::paintChild(const DisplayObject& child, Canvas canvas, Pass pass)
{
    canvas.transform = child.transform() * canvas.transform;
    canvas.opacity *= std::min(child.alpha_, 1.0);
    // Below half a step of an 8-bit channel nothing would show. Opacity multiplies down the tree,
    // so 0.04 within 0.04 gives 0.0016, less than 0.00196, and the whole subtree is left out.
    if (canvas.opacity >= 0.5 / 255 && canvas.transform.mapRect(child.localBounds()).intersects(canvas.clip))
        paintWithEffects(child, canvas, false, pass);
}

void Renderer::paintWithEffects(const DisplayObject& object, const Canvas& outer, bool isRoot, Pass pass)
{
    Canvas canvas = outer;
    QPainterPath mask;
    if (object.mask_) {
        mask = canvas.transform.map(object.maskOutline());
        canvas.clip &= snappedToPixels(mask.boundingRect());
        if (canvas.clip.isEmpty())
            return;
    }

    // Judged after mapping, so a rectangular mask seen at a slant counts as shaped.
    const bool shapedMask = object.mask_ && !isRectangle(mask);
    const bool tinted = object.tint_ && !isRoot;
    const bool erases = object.blendMode_ == BlendMode::Erase && !isRoot;
    // A layer's canvas carries no occlusion, so a layered object leaves the count alone in both
    // walks and the numbers of later objects still agree.
    if (shapedMask || tinted || erases || hasErasingChild(object.asContainer())) {
        // A layer is composed as a whole, so nothing in it counts as opaque.
        if (pass == Pass::CollectOpaque)
            return;
        const QRectF bounds = canvas.transform.mapRect(object.localBounds()).adjusted(-1, -1, 1, 1);
        // Cutting to the clip before the image is allocated keeps a large object from needing a
        // layer larger than what can be seen.
        const QRect area = (bounds & canvas.clip).toAlignedRect();
        if (area.isEmpty())
            return;
        Layer layer(canvas, area);
        paintPlain(object, layer.canvas(), pass);
        if (tinted)
            layer.tint(*object.tint_);
        if (shapedMask)
            layer.keepOnly(mask);
        layer.drawOnto(canvas,
                       erases ? QPainter::CompositionMode_DestinationOut : QPainter::CompositionMode_SourceOver);
    } else if (object.mask_ && pass == Pass::Paint) {
        // The painter's clip must not reach the siblings, hence the save and restore. Intersecting
        // keeps a clip the caller has set. The collecting walk needs only canvas.clip.
        canvas.painter->save();
        canvas.inPixels().setClipRect(canvas.clip.toRect(), Qt::IntersectClip);
        paintPlain(object, canvas, pass);
        canvas.painter->restore();
    } else {
        paintPlain(object, canvas, pass);
    }
}

void Renderer::paintPlain(const DisplayObject& object, const Canvas& canvas, Pass pass)
{
    const int number = canvas.occlusion ? canvas.occlusion->count() : 0;
    if (pass == Pass::Paint && canvas.occlusion) {
        // Antialiasing reaches a pixel beyond the bounds.
        const QRect pixels = canvas.transform.mapRect(object.localBounds()).toAlignedRect().adjusted(-1, -1, 1, 1) &
                             canvas.clip.toAlignedRect();
        // Returning here leaves out the children too, so skip() stands in for their visits; the
        // first walk marked the end of the same subtree with endOfObject().
        if (canvas.occlusion->hides(number, pixels))
            return canvas.occlusion->skip(number);
    }
    if (pass == Pass::Paint)
        object.paintContent(canvas);
    else
        collectOpaque(object, canvas);
    paintChildren(object, canvas, pass);
    // The occlusion is not null here: this pass starts only in paintOver, which sets it, and turns
    // back before any layer.
    if (pass == Pass::CollectOpaque)
        canvas.occlusion->endOfObject(number);
}

void Renderer::paintChildren(const DisplayObject& object, const Canvas& canvas, Pass pass)
{
    const Container* container = object.asContainer();
    if (!container)
        return;
    // Long lists hold many rows off the screen, so the test for those comes first and is kept cheap: an upright child
    // needs no transform, and of stacked children only those between the first and the last that may cross the clip
    // are looked at.
    const QRectF localClip = canvas.transform.inverted().mapRect(canvas.clip);
    const auto& children = container->children();
    object.localBounds();
    const auto stacked = children.begin() + std::ptrdiff_t(std::min(object.stackedFrom_, children.size()));
    // Both searches are binary and need the edges of stacked children to ascend. With rows 100
    // high and a clip from 5000 to 6000, they leave rows 49 to 60; the test in paintIfSeen then
    // drops 49 and 60, which only touch the clip.
    const auto first = std::partition_point(stacked, children.end(), [&](const auto& child) {
        return child->uprightBoundsInParent().bottom() < localClip.top();
    });
    const auto end = std::partition_point(first, children.end(), [&](const auto& child) {
        return child->uprightBoundsInParent().top() <= localClip.bottom();
    });
    const auto paintIfSeen = [&](const DisplayObject& shown) {
        if (!shown.visible_ || shown.maskedObjects_ != 0)
            return;
        // The cheap upright bounds hold only without rotation.
        const QRectF bounds = shown.rotation_ != 0 ? shown.boundsInParent() : shown.uprightBoundsInParent();
        if (bounds.intersects(localClip))
            paintChild(shown, canvas, pass);
    };
    for (auto child = children.begin(); child != stacked; ++child)
        paintIfSeen(**child);
    for (auto child = first; child != end; ++child)
        paintIfSeen(**child);
}

void Renderer::collectOpaque(const DisplayObject& object, const Canvas& canvas)
{
    const bool upright = canvas.isAxisAligned() && canvas.transform.m11() > 0 && canvas.transform.m22() > 0;
    if (canvas.opacity < 1 || !upright)
        return;
    if (const std::optional<QRectF> opaque = object.opaqueContent()) {
        // Only whole pixels count: a part of one lets what lies beneath show.
        const QRectF pixels = snappedToPixels(canvas.transform.mapRect(*opaque)) & canvas.clip;
        const QPoint topLeft(int(std::ceil(pixels.left())), int(std::ceil(pixels.top())));
        const QPoint end(int(std::floor(pixels.right())), int(std::floor(pixels.bottom())));
        // QRect takes its last pixel inclusively, hence the minus one. A span from 10.3 to 20.7
        // gives 11 and 20, so columns 11 to 19; one from 10.3 to 10.9 gives 11 and 10 and is
        // dropped.
        if (end.x() > topLeft.x() && end.y() > topLeft.y())
            canvas.occlusion->addOpaque({topLeft, end - QPoint(1, 1)});
    }
}

} // namespace orvanta
