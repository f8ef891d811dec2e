/*
 * Turns a drawn element of the artwork into a recipe: a function that makes the display object,
 * and the point where it goes. readDrawing() picks the reader by tag, and the reader takes its
 * attributes at once, because the element is gone by the time the recipe runs and finish() has to
 * see them as read. The recipes therefore hold copies, and each run gives a new object.
 */
#include "platform/artwork/Drawings.h"

#include "platform/artwork/Theme.h"
#include "platform/display/Graphics.h"
#include "platform/text/Fonts.h"
#include "platform/text/Label.h"
#include "platform/text/TextField.h"

#include <QRegularExpression>

namespace orvanta {

namespace {

Drawing shapeOf(Figure figure, QPointF position)
{
    const auto allocate = [figure = std::move(figure)] {
        auto shape = std::make_shared<Shape>();
        shape->graphics().add(figure);
        return shape;
    };
    return {allocate, position};
}

Drawing painted(Figure figure, QPointF position, ArtElement& element)
{
    if (!element.has("fill") && !element.has("stroke"))
        element.node().fail("a shape needs \"fill\" or \"stroke\"");
    figure.fill = element.has("fill") ? QBrush(element.color("fill")) : QBrush();
    // The thickness is read only beside a stroke, so on its own it is left for finish() to reject.
    if (element.has("stroke")) {
        figure.stroke = QPen(element.color("stroke"), element.number("thickness", Theme::measure("hairline")),
                             Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
    return shapeOf(std::move(figure), position);
}

Drawing readRect(ArtElement& element)
{
    const QSizeF size(element.number("w"), element.number("h"));
    // Only "hit" keeps the transparent fill; painted() puts the element's own brush in its place.
    const Figure box = Figure::ofBox({QPointF(), size}, element.number("radius", 0), QColor(Qt::transparent));
    const QPointF corner = element.corner(size);
    return element.node().tag == "hit" ? shapeOf(box, corner) : painted(box, corner, element);
}

Drawing readCircle(ArtElement& element)
{
    const double radius = element.number("r");
    Figure figure;
    figure.path.addEllipse(QPointF(), radius, radius);
    return painted(figure, {element.number("cx", 0), element.number("cy", 0)}, element);
}

/// Absolute M, L, Q, C and Z, as in SVG, and "A cx cy r from sweep" for an arc, in degrees clockwise from the right.
Drawing readPath(ArtElement& element)
{
    // Words are split at blanks and commas only, so a command letter must stand apart and be
    // repeated for each step: "M0 0" fails, and so does "L 1 2 3 4", where 3 is taken for a
    // command.
    static const QRegularExpression separators("[ ,]+");
    QStringList words = element.text("d").split(separators, Qt::SkipEmptyParts);
    const auto number = [&] {
        return element.located([&] { return Theme::measure(words.isEmpty() ? QString() : words.takeFirst()); });
    };
    // The braces matter: they fix the order of evaluation from left to right, so x is taken before
    // y. Parentheses would leave it open.
    const auto point = [&] { return QPointF{number(), number()}; };

    Figure figure;
    while (!words.isEmpty()) {
        const QString command = words.takeFirst();
        if (command == "M") {
            figure.path.moveTo(point());
        } else if (command == "L") {
            figure.path.lineTo(point());
        } else if (command == "Q") {
            // The points are gathered in a braced list first, since the order in which call
            // arguments are evaluated is not fixed.
            const std::array points{point(), point()};
            figure.path.quadTo(points[0], points[1]);
        } else if (command == "C") {
            const std::array points{point(), point(), point()};
            figure.path.cubicTo(points[0], points[1], points[2]);
        } else if (command == "A") {
            const QPointF centre = point();
            const auto [radius, from, sweep] = std::array{number(), number(), number()};
            const QRectF circle(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            // An arc that opens the path starts at its own first point; a later one is joined to
            // the current point by a line.
            if (figure.path.elementCount() == 0)
                figure.path.arcMoveTo(circle, -from);
            // Qt counts angles counter-clockwise, hence the signs: "A 0 0 10 0 90" runs from (10,
            // 0) down to (0, 10).
            figure.path.arcTo(circle, -from, -sweep);
        } else if (command == "Z") {
            figure.path.closeSubpath();
        } else {
            element.node().fail("there is no path command \"" + command + u'"');
        }
    }
    // The box has no size, so x, cx and right mean the same here: a shift of the path's own
    // origin.
    return painted(figure, element.corner({0, 0}), element);
}

Drawing readIcon(ArtElement& element)
{
    const QPainterPath outline = iconOutline(element.text("glyph"));
    if (outline.isEmpty())
        element.node().fail("there is no icon \"" + element.text("glyph") + u'"');
    const double size = element.number("size", Theme::measure("icon"));
    const QPointF half(size / 2, size / 2);
    const double across = element.flag("mirror", false) ? -size : size;
    // The outline is moved first and scaled after: at size 20 its point (1, 1) goes to (0.5, 0.5)
    // and then to (10, 10), or to (-10, 10) when mirrored.
    const Figure figure{.kind = Figure::Kind::Icon,
                        .path = QTransform::fromScale(across, size).translate(-0.5, -0.5).map(outline),
                        .box = {-half, half},
                        .fill = element.color("color", Theme::color("text"))};
    // The corner is moved by half the size because the icon's box lies around its origin: x=5 at
    // size 20 gives 15.
    return shapeOf(figure, element.corner({size, size}) + half);
}

TextFormat readFormat(ArtElement& element)
{
    const QString style = element.text("style", "body");
    TextFormat format = element.located([&] { return Theme::style(style); });
    format.size = element.number("size", format.size);
    format.color = element.color("color", format.color);
    format.bold = element.flag("bold", format.bold);
    // Leading and alignment do not come from the style: left out, they are 0 and right.
    format.leading = element.number("leading", 0);
    format.font = element.flag("latin", false) ? "Latin" : format.font;
    format.align = textAlignNamed(element.text("align", "right"));
    if (format.align == TextAlign::None)
        element.node().fail("\"align\" is left, center, right or justify");
    return format;
}

/// One line high unless told otherwise.
QSizeF readTextBox(ArtElement& element, const TextFormat& format)
{
    const FontFace& face = FontFace::of(format);
    // Ascent and descent are shares of the font size: if they add up to 1.25, size 15 gives 18.75,
    // and two gutters are added before rounding up.
    const double line = std::ceil((face.ascent() + face.descent()) * format.size + 2 * TextLayout::gutter);
    return {element.number("w"), element.number("h", line)};
}

Drawing readLabel(ArtElement& element)
{
    const TextFormat format = readFormat(element);
    const QSizeF box = readTextBox(element, format);
    const QString text = element.text("text");
    return {[=] { return std::make_shared<Label>(text, format, box); }, element.corner(box)};
}

Drawing readTextField(ArtElement& element)
{
    const TextFormat format = readFormat(element);
    const QSizeF box = readTextBox(element, format);
    const auto allocate = [format, box, text = element.text("text", ""), multiline = element.flag("multiline", false),
                           password = element.flag("password", false), maxChars = int(element.number("maxChars", 0))] {
        auto field = std::make_shared<TextField>();
        field->setWidth(box.width());
        field->setHeight(box.height());
        field->setDefaultTextFormat(format);
        field->setMultiline(multiline);
        field->setWordWrap(multiline);
        field->setDisplayAsPassword(password);
        field->setMaxChars(maxChars);
        field->setText(text);
        return field;
    };
    return {allocate, element.corner(box)};
}

} // namespace

Drawing readDrawing(ArtElement& element)
{
    static const QHash<QString, Drawing (*)(ArtElement&)> readers{
        {"rect", readRect}, {"hit", readRect},    {"circle", readCircle},  {"path", readPath},
        {"icon", readIcon}, {"label", readLabel}, {"text", readTextField},
    };
    const auto reader = readers.value(element.node().tag);
    if (!reader)
        element.node().fail("there is no element <" + element.node().tag + u'>');
    return reader(element);
}

} // namespace orvanta
