#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/InputEvents.h"
#include "platform/values/Numbers.h"

#include <QColor>
#include <QPainterPath>
#include <QTransform>

#include <optional>

namespace orvanta {

struct Canvas;
class Container;
class Stage;

enum class BlendMode {
    Normal,
    /// Makes transparent what the earlier children of the same parent have drawn.
    Erase,
};

/// Anything on the display tree. Setters ignore NaN.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// Starts with "instance" until one is given.
    const QString& name() const;
    void setName(const QString& name) { name_ = name; }

    Container* parent() const { return parent_; }
    /// Null while off the stage.
    Stage* stage() const;
    void removeFromParent();
    /// Calls back at once when on the stage, else when first added to it.
    void whenOnStage(const Callback<>& callback);

    virtual double x() const { return x_; }
    virtual double y() const { return y_; }
    virtual void setX(double x) { setByCode(Property::X, x); }
    virtual void setY(double y) { setByCode(Property::Y, y); }
    QPointF position() const { return {x(), y()}; }
    void setPosition(QPointF position);

    /// The size of the bounds in the parent's units. Setting it scales the object; an empty one cannot be sized.
    virtual double width() const { return boundsInParent().width(); }
    virtual double height() const { return boundsInParent().height(); }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { setByCode(Property::ScaleX, scale); }
    void setScaleY(double scale) { setByCode(Property::ScaleY, scale); }
    void setScale(double scale);
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { setByCode(Property::Rotation, degrees); }

    /// Not clamped, but drawn as if it were.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { setByCode(Property::Alpha, alpha); }
    virtual bool visible() const { return visible_; }
    virtual void setVisible(bool visible) { setByCode(Property::Visible, visible); }

    /// Paints everything in one colour, keeping its alpha.
    std::optional<QColor> tint() const { return tint_; }
    void setTint(std::optional<QColor> color);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);

    /// Only what the mask's outline covers is drawn and hit; the mask itself is neither. It is usually a sibling;
    /// one without a parent counts as a sibling.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);

    QTransform transform() const;
    /// To the stage, or to the outermost ancestor's parent space while off it.
    QTransform stageTransform() const;
    QPointF localToGlobal(QPointF point = {}) const { return stageTransform().map(point); }
    QPointF globalToLocal(QPointF point) const { return stageTransform().inverted().map(point); }

    /// Bounds count hidden children, transparent fills and stroke thickness, and ignore masks.
    QRectF localBounds() const;
    QRectF boundsInParent() const { return transform().mapRect(localBounds()); }
    QRectF stageBounds() const { return stageTransform().mapRect(localBounds()); }
    QRectF boundsIn(const DisplayObject& space) const;
    /// The bounds of what is painted: hidden children, masks and transparent fills left out, except in a long list.
    QRectF seenBounds() const;
    /// What the masks of the object and its ancestors leave of the stage; nothing when there is no mask.
    std::optional<QRectF> stageClip() const;

    /// The pointer in this object's own units.
    QPointF mousePosition() const;
    double mouseX() const { return mousePosition().x(); }
    double mouseY() const { return mousePosition().y(); }
    /// Tests the bounds, or with `byOutline` what is drawn inside them.
    bool hitTestPoint(QPointF stagePoint, bool byOutline = false) const;
    bool hitTestObject(const DisplayObject& other) const { return stageBounds().intersects(other.stageBounds()); }

    /// How many display objects exist, for finding leaks.
    static int liveCount();

    /// An overlay lies over the rest of the screen and is left out of pictures of it, as a pop-up is: what changes in
    /// it does not count among the stage's changes().
    void setOverlay(bool overlay) { overlay_ = overlay; }

protected:
    /// The object's own drawing, without its children.
    virtual QRectF contentBounds() const { return {}; }
    virtual QRectF seenContentBounds() const { return contentBounds(); }
    virtual void paintContent(const Canvas&) const {}
    virtual bool contentContains(QPointF point) const { return contentBounds().contains(point); }
    virtual QPainterPath contentOutline() const;
    /// Where the object's own drawing is sure to be opaque, when that is a rectangle worth knowing.
    virtual std::optional<QRectF> opaqueContent() const { return std::nullopt; }

    /// To be called after the content has changed.
    void invalidateBounds();
    /// To be called after what the object shows has changed within bounds that stay as they were: only its own area
    /// of the screen is painted again. Whether the object is seen or not, as when that is what changes.
    void invalidatePaint(bool evenUnseen = false) const { repaint(evenUnseen, true); }
    /// The same for a change of opacity, tint or blending, which moves and resizes nothing: what follows the places and
    /// sizes of others is not woken by it.
    void invalidateLooks(bool evenUnseen = false) const { repaint(evenUnseen, true, std::nullopt, false); }
    bool isOrHolds(const DisplayObject& other) const;

private:
    /// Asks for the object's area of the screen to be painted again, with the area that it had before a move, or, where
    /// its bounds may have changed, for all that the nearest mask around it shows, or the whole screen.
    void repaint(bool evenUnseen, bool withinOwnBounds, const std::optional<QRectF>& formerArea = std::nullopt,
                 bool mayMove = true) const;

    friend class Container;
    friend class Graphics;
    friend class Renderer;
    friend class Timeline;
    friend struct Placement;

    /// What a timeline can animate.
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Visible, Tint };

    EventDispatcher* eventParent() const override;
    virtual const Container* asContainer() const { return nullptr; }
    void setByCode(Property property, double value);
    void assign(Property property, double value);
    /// The mask's outline in this object's own units.
    QPainterPath maskOutline() const;
    QPainterPath outline() const;
    /// The bounds in the parent's units of an object that is not rotated, without a full transform.
    QRectF uprightBoundsInParent() const
    {
        const QRectF bounds = localBounds();
        return QRectF(x_ + scaleX_ * bounds.x(), y_ + scaleY_ * bounds.y(), scaleX_ * bounds.width(),
                      scaleY_ * bounds.height())
            .normalized();
    }
    /// Widens the bounds being gathered by the container's child at `index`, those before it already taken.
    void takeIntoBounds(const Container& self, std::size_t index) const;
    /// For a container whose last child has just been added.
    void invalidateBoundsAfterAppending(const Container& self);
    /// Shown, and neither a mask nor masked away at this point of its own units.
    bool admits(QPointF point) const;
    /// Collects, bottom first, the objects whose own content holds a point given in this object's units.
    void collectHits(QPointF point, std::vector<DisplayObject*>& hits) const;

    mutable QString name_;
    Container* parent_ = nullptr;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    std::optional<QColor> tint_;
    BlendMode blendMode_ = BlendMode::Normal;
    std::shared_ptr<DisplayObject> mask_;
    int maskedObjects_ = 0;
    /// A bit for each Property that code has set, which the timeline then leaves alone.
    unsigned setByCode_ = 0;
    /// Whether the last stage event sent was ADDED_TO_STAGE, so that the two always alternate.
    bool announcedOnStage_ = false;
    bool leaving_ = false;
    bool overlay_ = false;
    mutable std::optional<QRectF> bounds_;
    /// Kept with the bounds: from this child on, none is rotated and their tops and bottoms never go up from one child
    /// to the next, as in a list, so that those crossing a band of rows follow one another.
    mutable std::size_t stackedFrom_ = 0;
};

/// A display object that can be the target of the pointer. Hits on other objects go to their parent.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Shows the hand cursor.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool buttonMode) { buttonMode_ = buttonMode; }

private:
    bool mouseEnabled_ = true;
    bool buttonMode_ = false;
};

} // namespace orvanta
