#include "base/CaptueBitmap.h"

#include "base/Obj.h"
#include "platform/display/Clip.h"
#include "platform/text/TextLayout.h"

namespace orvanta {

namespace {

constexpr double maxStripPixels = 4000;

/// A strip is named after its field and its number, which cannot tell strip 1 of "title2" from strip 21 of "title".
/// The strip therefore also knows its field.
class Strip : public Bitmap {
public:
    Strip(const DisplayObject& field, int number) : fieldName(field.name())
    {
        setName("addedImage_havetoremove_" + fieldName + QString::number(number));
    }

    const QString fieldName;
};

/// Shows the source from `origin` on, in a bitmap of `pixels`.
void drawInto(Bitmap& bitmap, const DisplayObject& source, QPointF origin, QSizeF pixels, double resolution,
              bool transparent = true)
{
    const auto data = BitmapData::create(pixels.width(), pixels.height(), transparent);
    data->draw(source, QTransform::fromScale(resolution, resolution).translate(-origin.x(), -origin.y()));
    bitmap.setBitmapData(data);
    bitmap.setScale(1 / resolution);
}

/// Where the container may draw, in its own units: the field's lines with room around them for what a letter reaches
/// beyond its box, and all else that it shows. Its whole area when the field draws a ground or a frame.
QRectF inkOf(Container& container, const TextField& field)
{
    Clip* clip = dynamic_cast<Clip*>(&container);
    QRectF ink = clip ? clip->graphics().bounds() : QRectF();
    for (const auto& child : container.children()) {
        if (child.get() != &field && child->visible())
            ink |= child->boundsInParent();
    }
    if (field.background() || field.border())
        return ink | field.boundsInParent();
    for (int index = 0; index < field.numLines(); ++index) {
        const TextLine& line = field.line(index);
        const double room = line.height();
        ink |= field.transform().mapRect(
            QRectF(line.x - room, line.y - room, line.width + 2 * room, line.height() + 2 * room));
    }
    return ink;
}

/// Draws the part of the strip where something may be drawn, the whole strip when that is all of it, and trims it.
void drawStrip(Bitmap& strip, const Container& container, const QRect& part, QSize wholePixels, double resolution)
{
    if (part == QRect(QPoint(), wholePixels) || part.isEmpty()) {
        drawInto(strip, container, strip.position(), wholePixels, resolution);
    } else {
        const auto data = BitmapData::create(part.width(), part.height());
        data->draw(
            container,
            QTransform::fromScale(resolution, resolution).translate(-strip.position().x(), -strip.position().y()) *
                QTransform::fromTranslate(-part.x(), -part.y()));
        strip.showAt(data, part.topLeft(), wholePixels);
        strip.setScale(1 / resolution);
    }
    strip.trim();
}

/// What a strip of a field shows, when its holder draws nothing but the field: the same text, laid out and placed the
/// same way, in the same part of the same strip, draws the same pixels.
struct StripOfField {
    RichText content;
    TextFormat format;
    QTransform placed;
    QSizeF size;
    bool wordWrap;
    bool password;
    double scrollH;
    double alpha;
    std::optional<QColor> tint;
    BlendMode blendMode;
    std::optional<QColor> background;
    std::optional<QColor> border;
    double top;
    double resolution;
    QRect drawn;
    QSize wholePixels;

    bool operator==(const StripOfField&) const = default;
};

/// Whether the container draws the field alone, so that a strip depends on nothing but the field. A clear figure that
/// only takes presses draws nothing.
bool drawsOnlyTheField(Container& container, const TextField& field)
{
    auto* clip = dynamic_cast<Clip*>(&container);
    return clip && !clip->graphics().showsAnything() && !field.mask() &&
           std::ranges::all_of(container.children(),
                               [&](const auto& child) { return child.get() == &field || !child->visible(); });
}

/// The strips drawn lately. A list built again, as the to-do list is at each visit, draws the same texts into the same
/// strips, and a strip drawn as before shows the earlier strip's pixels, whose reduction to the screen is then not made
/// again. Pixels that their holder changed or let go of are never passed on.
class DrawnStrips {
public:
    /// Shows in the strip what an earlier one showed of the same; false when there was none.
    bool showEarlier(Bitmap& strip, const StripOfField& what)
    {
        const auto same = std::ranges::find_if(strips_, [&](const Kept& kept) {
            return kept.what == what && kept.data->image().constBits() == kept.pixels.constBits();
        });
        if (same == strips_.end())
            return false;
        strip.showAt(same->data->forAnotherHolder(), same->at, same->size);
        std::rotate(strips_.begin(), same, std::next(same));
        return true;
    }

    void keep(const Bitmap& strip, StripOfField what)
    {
        const SharedBitmapData& data = strip.bitmapData();
        if (!data || data->image().isNull() || data->image().sizeInBytes() > largest)
            return;
        strips_.insert(strips_.begin(), {std::move(what), data->image(), data, strip.pixelsAt(), strip.size()});
        bytes_ += strips_.front().pixels.sizeInBytes();
        while (strips_.size() > kept || bytes_ > budget) {
            bytes_ -= strips_.back().pixels.sizeInBytes();
            strips_.pop_back();
        }
    }

private:
    /// More than a page shows at once, and pixels that a page of rows takes, so that a long letter's strips are not
    /// kept.
    static constexpr std::size_t kept = 64;
    static constexpr qsizetype budget = qsizetype(8) << 20;
    static constexpr qsizetype largest = qsizetype(1) << 20;

    struct Kept {
        StripOfField what;
        /// Shares the pixels while nobody changes them.
        QImage pixels;
        SharedBitmapData data;
        QPoint at;
        QSize size;
    };

    std::vector<Kept> strips_;
    qsizetype bytes_ = 0;
};

DrawnStrips& drawnStrips()
{
    static DrawnStrips strips;
    return strips;
}

} // namespace

Bitmap* CaptueBitmap::captureBigTextFields(TextField* CapturableArea, double resolution)
{
    TextField& field = *CapturableArea;
    Container& container = *field.parent();
    const auto mask = container.mask();
    container.setMask(nullptr);
    deleteCapturedBigText(&field);

    // Short lines and the slack below the text leave much of a strip clear. Only the part where something may be drawn
    // is drawn, as a part of the strip, and then trimmed to what was, as the whole strip would be.
    const QRectF ink = inkOf(container, field);
    const bool keepsStrips = drawsOnlyTheField(container, field);
    std::vector<std::shared_ptr<Strip>> strips;
    double top = 0;
    do {
        const double height = std::max(1.0, std::ceil(std::min(field.height() - top, maxStripPixels / resolution)));
        const auto& strip = strips.emplace_back(make<Strip>(field, int(strips.size()) + 1));
        strip->setPosition({field.x(), field.y() + top});
        const QSizeF whole = QSizeF(field.width(), height) * resolution;
        const QRect wholePixels(0, 0, std::max(0, truncated(whole.width())), std::max(0, truncated(whole.height())));
        // A few pixels more, for the filters of antialiasing and of trimming.
        constexpr int spare = 4;
        const QRect part = QRectF((ink.topLeft() - strip->position()) * resolution, ink.size() * resolution)
                               .toAlignedRect()
                               .adjusted(-spare, -spare, spare, spare) &
                           wholePixels;
        std::optional<StripOfField> what;
        if (keepsStrips) {
            what = StripOfField{.content = field.content(),
                                .format = field.defaultTextFormat(),
                                .placed = field.transform(),
                                .size = {field.width(), field.height()},
                                .wordWrap = field.wordWrap(),
                                .password = field.displayAsPassword(),
                                .scrollH = field.scrollH(),
                                .alpha = field.alpha(),
                                .tint = field.tint(),
                                .blendMode = field.blendMode(),
                                .background = field.background(),
                                .border = field.border(),
                                .top = top,
                                .resolution = resolution,
                                .drawn = part,
                                .wholePixels = wholePixels.size()};
        }
        if (what && drawnStrips().showEarlier(*strip, *what)) {
            strip->setScale(1 / resolution);
        } else {
            drawStrip(*strip, container, part, wholePixels.size(), resolution);
            if (what)
                drawnStrips().keep(*strip, *std::move(what));
        }
        top += std::max(1, truncated(height * resolution)) / resolution;
    } while (top < field.height());

    for (const auto& strip : strips)
        container.addChild(strip);
    container.setMask(mask);
    field.setVisible(false);
    return strips.back().get();
}

void CaptueBitmap::deleteCapturedBigText(DisplayObject* displayedObject)
{
    if (const Container* container = displayedObject->parent()) {
        for (const auto& child : Container::Children(container->children())) {
            if (auto* strip = dynamic_cast<Strip*>(child.get()); strip && strip->fieldName == displayedObject->name())
                Obj::remove(strip);
        }
    }
    displayedObject->setVisible(true);
}

std::shared_ptr<Bitmap> CaptueBitmap::capture(const DisplayObject* target, double resolution)
{
    auto bitmap = make<Bitmap>();
    drawInto(*bitmap, *target, {}, QSizeF(target->width(), target->height()) * resolution, resolution);
    return bitmap;
}

std::shared_ptr<Bitmap> CaptueBitmap::capture2(const DisplayObject* target, double resolution)
{
    auto bitmap = make<Bitmap>();
    drawInto(*bitmap, *target, target->localBounds().topLeft(), QSizeF(target->width(), target->height()) * resolution,
             resolution, false);
    bitmap->setPosition(target->boundsInParent().topLeft());
    return bitmap;
}

std::shared_ptr<Bitmap> CaptueBitmap::capture3(const DisplayObject* target, double resolution, double moreWidth)
{
    const QRectF bounds = target->localBounds();
    auto bitmap = make<Bitmap>();
    drawInto(*bitmap, *target, bounds.topLeft(), bounds.size() * resolution + QSizeF(moreWidth, moreWidth), resolution);
    return bitmap;
}

} // namespace orvanta
