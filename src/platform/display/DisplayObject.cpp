/*
 * Holds an object's placement, looks and mask, and derives from them its bounds, its hits and the
 * screen area to paint again. Property setters go through assign(), which stores the value and
 * asks for a repaint only when the change can show. Bounds are cached on demand, and measuring a
 * parent measures its children, so an object without cached bounds has no ancestor with them. Hit
 * tests go down the tree, mapping the point into each child's units, while repaint() climbs to the
 * stage and gathers visibility, masks and overlays on the way.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/events/Turn.h"

namespace orvanta {

namespace {

int liveObjects = 0;

/// Easings creep toward their target for hundreds of ticks; steps too small to see must not repaint.
bool differsVisibly(double before, double after, double stepsPerUnit)
{
    // Compares places on a fixed grid, not the length of the step, so a slow creep still repaints
    // whenever it crosses into the next cell. At 16 steps per unit, 10 to 10.02 stays at 160,
    // while 10 to 10.04 goes from 160 to 161.
    return std::round(before * stepsPerUnit) != std::round(after * stepsPerUnit);
}

} // namespace

DisplayObject::DisplayObject()
{
    ++liveObjects;
}

DisplayObject::~DisplayObject()
{
    --liveObjects;
    // Once its count is back at zero, the former mask is drawn and hit like any other object.
    if (mask_)
        --mask_->maskedObjects_;
}

int DisplayObject::liveCount()
{
    return liveObjects;
}

const QString& DisplayObject::name() const
{
    static quint64 unnamedObjects = 0;
    // Numbers are given out when a name is first asked for, so they follow the order of asking,
    // not of creation.
    if (name_.isNull())
        name_ = "instance" + QString::number(++unnamedObjects);
    return name_;
}

EventDispatcher* DisplayObject::eventParent() const
{
    return parent_;
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return top == &Stage::instance() ? &Stage::instance() : nullptr;
}

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent_->removeChild(this);
}

void DisplayObject::whenOnStage(const Callback<>& callback)
{
    if (stage()) {
        callback();
        return;
    }
    // A listener identity of its own for this one registration, so that offAll() leaves the
    // object's other listeners alone.
    const auto once = std::make_shared<Object>();
    on(Event::ADDED_TO_STAGE, once.get(), [this, once, callback] {
        offAll(once.get());
        callback();
    });
}

void DisplayObject::setPosition(QPointF position)
{
    setX(position.x());
    setY(position.y());
}

void DisplayObject::setWidth(double width)
{
    // The sign of the scale is kept, so a mirrored object stays mirrored: 50 units wide at scale
    // -1, a width of 100 gives scale -2. An empty object is left alone, as there is nothing to
    // divide by.
    if (const double natural = localBounds().width(); natural > 0)
        setScaleX(std::copysign(std::max(width, 0.0) / natural, scaleX_));
}

void DisplayObject::setHeight(double height)
{
    if (const double natural = localBounds().height(); natural > 0)
        setScaleY(std::copysign(std::max(height, 0.0) / natural, scaleY_));
}

void DisplayObject::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setByCode(Property property, double value)
{
    // Infinities are ignored as well as NaN. Returning before the bit is set leaves the property
    // to the timeline.
    if (!std::isfinite(value))
        return;
    setByCode_ |= 1U << unsigned(property);
    assign(property, value);
}

void DisplayObject::assign(Property property, double value)
{
    const auto move = [&](double& member, double stepsPerUnit) {
        // Bounds are kept in the object's own units, so a change of placement makes only those of
        // its ancestors stale; without a parent there is nothing to update.
        if (member == value || !parent_) {
            member = value;
            return;
        }
        // What moves leaves its former place and takes its new one.
        const bool seen = differsVisibly(member, value, stepsPerUnit);
        // Must be measured before the member changes, or the place that the object leaves would
        // not be painted again.
        const std::optional<QRectF> former = seen ? std::optional(stageBounds()) : std::nullopt;
        member = value;
        // Done even for steps too small to see, so that measured bounds stay exact.
        for (Container* ancestor = parent_; ancestor && ancestor->bounds_; ancestor = ancestor->parent_)
            ancestor->bounds_.reset();
        if (seen)
            repaint(false, true, former);
    };

    switch (property) {
    case Property::X:
        return move(x_, 16);
    case Property::Y:
        return move(y_, 16);
    case Property::ScaleX:
        return move(scaleX_, 16384);
    case Property::ScaleY:
        return move(scaleY_, 16384);
    case Property::Rotation:
        return move(rotation_, 64);
    case Property::Alpha:
        // Both values are clamped first, so going from 1.5 to 1.2 repaints nothing. The request
        // counts even an unseen object, because the new alpha may be 0 and the old picture must
        // still go.
        if (differsVisibly(std::clamp(std::exchange(alpha_, value), 0.0, 1.0), std::clamp(value, 0.0, 1.0), 255) &&
            visible_)
            invalidateLooks(true);
        return;
    case Property::Visible:
        if (std::exchange(visible_, value != 0) != visible_)
            invalidatePaint(true);
        return;
    case Property::Tint:
        // The timeline's numbers stand for colours; one below zero for none.
        if (const auto color = value < 0 ? std::optional<QColor>() : QColor::fromRgb(QRgb(value)); color != tint_) {
            tint_ = color;
            invalidateLooks();
        }
        return;
    }
}

void DisplayObject::setTint(std::optional<QColor> color)
{
    // rgb() carries a full alpha byte, so red travels as 0xFFFF0000, which is 4294901760 and fits
    // a double exactly. No colour can therefore be taken for the -1 that means none.
    setByCode(Property::Tint, color ? double(color->rgb()) : -1.0);
}

void DisplayObject::setBlendMode(BlendMode mode)
{
    if (std::exchange(blendMode_, mode) != mode)
        invalidateLooks();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    if (mask == mask_)
        return;
    if (mask)
        ++mask->maskedObjects_;
    if (mask_)
        --mask_->maskedObjects_;
    // The repaint is asked of the parent: asked of the object itself, it would be confined to the
    // new mask and miss what the old one had shown.
    keepForTurn(std::exchange(mask_, std::move(mask)));
    (parent_ ? parent_ : this)->repaint(false, false);
}

QTransform DisplayObject::transform() const
{
    // Gives the same result as the general form below, without its matrix products.
    if (rotation_ == 0)
        return {scaleX_, 0, 0, scaleY_, x_, y_};
    // A point is scaled first, then rotated, then moved.
    return QTransform::fromTranslate(x_, y_).rotate(rotation_).scale(scaleX_, scaleY_);
}

QTransform DisplayObject::stageTransform() const
{
    // Qt applies the left factor first, so a point passes from the object outward.
    return parent_ ? transform() * parent_->stageTransform() : transform();
}

QRectF DisplayObject::localBounds() const
{
    if (!bounds_) {
        bounds_ = contentBounds();
        stackedFrom_ = 0;
        if (const Container* container = asContainer()) {
            for (std::size_t index = 0; index < container->children().size(); ++index)
                takeIntoBounds(*container, index);
        }
    }
    return *bounds_;
}

void DisplayObject::takeIntoBounds(const Container& self, std::size_t index) const
{
    // Lists hold many upright children, which need no transform.
    const DisplayObject& child = *self.children()[index];
    if (child.rotation_ != 0) {
        *bounds_ |= child.boundsInParent();
        // A rotated child breaks the run of stacked rows, which can begin again only after it.
        stackedFrom_ = index + 1;
        return;
    }
    const QRectF own = child.uprightBoundsInParent();
    *bounds_ |= own;
    const DisplayObject* previous = index > 0 ? self.children()[index - 1].get() : nullptr;
    if (!previous || previous->rotation_ != 0)
        return;
    const QRectF before = previous->uprightBoundsInParent();
    // Equal rows with tops at 0, 20 and 10 break the run at the third, so stackedFrom_ becomes 2.
    // The negated test also breaks it when a comparison involves NaN.
    if (!(own.top() >= before.top() && own.bottom() >= before.bottom()))
        stackedFrom_ = index;
}

void DisplayObject::invalidateBoundsAfterAppending(const Container& self)
{
    // A long list grows row by row at its end: what it held already is not measured again.
    const std::optional<QRectF> kept = bounds_;
    const std::size_t keptStackedFrom = stackedFrom_;
    // Comes before the kept bounds are put back: it clears the ancestors' bounds by climbing from
    // this object, and would stop at once if these were already missing.
    invalidateBounds();
    if (kept) {
        bounds_ = kept;
        stackedFrom_ = keptStackedFrom;
        takeIntoBounds(self, self.children().size() - 1);
    }
}

QRectF DisplayObject::boundsIn(const DisplayObject& space) const
{
    if (&space == this)
        return localBounds();
    return (stageTransform() * space.stageTransform().inverted()).mapRect(localBounds());
}

QRectF DisplayObject::seenBounds() const
{
    // A long list, whose children are not measured again on each frame of a fade, counts its bounds.
    constexpr std::size_t mostChildrenMeasured = 64;
    // With 65 children the cached bounds are used, hidden children included; with 64 each shown
    // child is measured.
    if (const Container* container = asContainer(); container && container->children().size() > mostChildrenMeasured)
        return localBounds();
    QRectF bounds = seenContentBounds();
    if (const Container* container = asContainer()) {
        for (const auto& child : container->children()) {
            if (child->visible_ && child->maskedObjects_ == 0)
                bounds |= child->transform().mapRect(child->seenBounds());
        }
    }
    return bounds;
}

// No value means that no mask applies, while an empty rectangle means that the masks leave nothing
// to see.
std::optional<QRectF> DisplayObject::stageClip() const
{
    std::optional<QRectF> clip = parent_ ? parent_->stageClip() : std::nullopt;
    if (mask_) {
        const QRectF own = stageTransform().mapRect(maskOutline().boundingRect());
        clip = clip ? *clip & own : own;
    }
    return clip;
}

void DisplayObject::invalidateBounds()
{
    // Can stop at the first object without bounds, since nothing above it has any either.
    for (DisplayObject* object = this; object && object->bounds_; object = object->parent_)
        object->bounds_.reset();
    repaint(false, false);
}

void DisplayObject::repaint(bool evenUnseen, bool withinOwnBounds, const std::optional<QRectF>& formerArea,
                            bool mayMove) const
{
    // What changes within an object with a mask stays within the mask, unless the mask itself moves with the change.
    const DisplayObject* confining = nullptr;
    bool changesAMask = false;
    bool withinOverlay = false;
    const DisplayObject* object = this;
    // Stops below the stage at the first object that is hidden or fully transparent, and then
    // nothing is painted. A mask passes even when hidden, since its shape still decides what
    // others show; evenUnseen excuses only the object that changed, not its ancestors.
    while (object->parent_ &&
           ((object == this && evenUnseen) || (object->visible_ && object->alpha_ > 0) || object->maskedObjects_ > 0)) {
        changesAMask = changesAMask || object->maskedObjects_ > 0;
        withinOverlay = withinOverlay || object->overlay_;
        if (!confining && object->mask_ && !isOrHolds(*object->mask_))
            confining = object;
        object = object->parent_;
    }
    if (object != &Stage::instance())
        return;
    // The objects that use the mask may lie anywhere in the tree, so the whole stage is asked for.
    if (changesAMask)
        return Stage::instance().requestRepaint(std::nullopt, withinOverlay, mayMove);
    std::optional<QRectF> area = confining ? confining->stageClip() : std::nullopt;
    if (withinOwnBounds) {
        // Glyphs and antialiased edges may reach a little beyond the bounds.
        constexpr double overhang = 4;
        // A change of looks shows only where something is painted; hit areas and hidden parts stay as they were.
        const QRectF seen = mayMove ? localBounds() : seenBounds();
        if (!mayMove && seen.isNull())
            return;
        const QRectF now = stageTransform().mapRect(seen);
        // Both places of a moved object are joined into one rectangle; an area from 100 to 150 is
        // asked for as 96 to 154.
        const QRectF own = (formerArea ? now | *formerArea : now).adjusted(-overhang, -overhang, overhang, overhang);
        area = area ? *area & own : own;
    }
    // No area stands for the whole screen, but an empty one means that the change lies wholly
    // outside the mask, and nothing is asked for.
    if (!area)
        Stage::instance().requestRepaint(std::nullopt, withinOverlay, mayMove);
    else if (!area->isEmpty())
        Stage::instance().requestRepaint(area, withinOverlay, mayMove);
}

bool DisplayObject::isOrHolds(const DisplayObject& other) const
{
    for (const DisplayObject* object = &other; object; object = object->parent_) {
        if (object == this)
            return true;
    }
    return false;
}

QPointF DisplayObject::mousePosition() const
{
    return globalToLocal(Stage::instance().input().position());
}

bool DisplayObject::hitTestPoint(QPointF stagePoint, bool byOutline) const
{
    if (!byOutline)
        return stageBounds().contains(stagePoint);
    bool invertible = false;
    // An object scaled to zero has no inverse and is never hit by outline. Its own mask is tested
    // here because collectHits() tests only those of its descendants; ancestors' masks are not
    // considered.
    const QPointF point = stageTransform().inverted(&invertible).map(stagePoint);
    std::vector<DisplayObject*> hits;
    if (invertible && (!mask_ || maskOutline().contains(point)))
        collectHits(point, hits);
    return !hits.empty();
}

QPainterPath DisplayObject::contentOutline() const
{
    QPainterPath path;
    if (const QRectF bounds = contentBounds(); !bounds.isEmpty())
        path.addRect(bounds);
    return path;
}

QPainterPath DisplayObject::outline() const
{
    QPainterPath path = contentOutline();
    if (const Container* container = asContainer()) {
        for (const auto& child : container->children())
            path.addPath(child->transform().map(child->outline()));
    }
    // Under Qt's default odd-even rule, places where two children overlap could count as holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath DisplayObject::maskOutline() const
{
    // Siblings share the parent's units, so two transforms are enough. A mask without a parent is
    // placed as if it were in them too. Call this only when a mask is set.
    const bool sibling = !mask_->parent_ || mask_->parent_ == parent_;
    const QTransform toLocal =
        sibling ? mask_->transform() * transform().inverted() : mask_->stageTransform() * stageTransform().inverted();
    return toLocal.map(mask_->outline());
}

bool DisplayObject::admits(QPointF point) const
{
    // The cheap tests come first, and a point outside the bounds rules out the whole branch before
    // any mask outline is built.
    return visible_ && maskedObjects_ == 0 && localBounds().contains(point) &&
           (!mask_ || maskOutline().contains(point));
}

void DisplayObject::collectHits(QPointF point, std::vector<DisplayObject*>& hits) const
{
    // The object's own drawing goes in before its children, and these in drawing order, so the
    // last hit is the topmost.
    if (contentContains(point))
        hits.push_back(const_cast<DisplayObject*>(this));
    const Container* container = asContainer();
    if (!container)
        return;
    for (const auto& child : container->children()) {
        bool invertible = false;
        const QPointF inChild = child->transform().inverted(&invertible).map(point);
        if (invertible && child->admits(inChild))
            child->collectHits(inChild, hits);
    }
}

} // namespace orvanta
