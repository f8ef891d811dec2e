/*
 * Paints the logo, portraits, landscapes, charts, thumbnails and handwriting from simple shapes,
 * with colours and texts taken from a recipe. Shapes are laid from back to front, so the order of
 * the calls decides what covers what. Nothing here is random: the same recipe gives the same
 * strokes. Positions are mostly fixed numbers, so the painter's window has to have the size they
 * were chosen for.
 */
#include "server/drawing/Pictures.h"

#include "server/drawing/Drawing.h"
#include "server/drawing/Ink.h"

#include <QPainterPath>

namespace orvanta::server {
namespace {

// A missing or unknown name gives an invalid QColor, not an error.
QColor colorOf(const QVariant& name)
{
    return {name.toString()};
}

// Filling a path leaves the painter's pen and brush alone and draws no outline.
void fillEllipse(QPainter& painter, const QRectF& box, const QColor& color)
{
    QPainterPath ellipse;
    ellipse.addEllipse(box);
    painter.fillPath(ellipse, color);
}

void handwrite(QPainter& painter, const QRectF& box, const QString& text)
{
    // Equal to the spacing of the ruled lines in paintTemplate, so handwriting laid unscaled over
    // ruled paper keeps step with them.
    constexpr int lineHeight = 64;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        painter.save();
        // The origin is the right end of the line, where the text begins, and the box reaches left
        // from it. The turn therefore lifts the far end slightly. Starts shift by 0, 12 and 24 in
        // turn, and saving and restoring per line keeps the slants from adding up.
        painter.translate(box.right() - 12 * (i % 3), box.top() + i * lineHeight);
        painter.rotate(i % 2 == 0 ? 1.2 : 0.3);
        painter.shear(0.18, 0);
        write(painter, {-box.width(), 0, box.width(), lineHeight}, lines[i], {32, color::ink});
        painter.restore();
    }
}

} // namespace

void paintLogo(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.translate(box.topLeft());
    // Everything below is drawn on a 100 by 100 grid; the letterhead's box of 72 scales it by
    // 0.72.
    painter.scale(box.width() / 100, box.height() / 100);
    fillEllipse(painter, {0, 0, 100, 100}, color::navy);
    fillEllipse(painter, {58, 20, 18, 18}, color::orange);
    QPainterPath peaks;
    peaks.addPolygon(QPolygonF({{17, 60}, {40, 26}, {54, 47}, {62, 41}, {83, 60}}));
    painter.fillPath(peaks, Qt::white);
    for (const auto& [y, reach] : {std::pair(69.0, 31.0), {79.0, 21.0}}) {
        QPainterPath wave({50 - reach, y});
        wave.cubicTo(45, y - 11, 55, y + 11, 50 + reach, y);
        painter.strokePath(wave, QPen(QColor("#7CC4F2"), 4, Qt::SolidLine, Qt::RoundCap));
    }
    painter.restore();
}

// Every shape is centred on x = 80. With a "scarf", the members "hair" and "beard" are not used.
void paintPortrait(QPainter& painter, const QVariantMap& recipe)
{
    const QVariantMap look = recipe["look"].toMap();
    const QColor skin("#E9BE9B");
    painter.fillRect(painter.window(), colorOf(look["ground"]));
    fillEllipse(painter, {18, 114, 124, 120}, colorOf(look["clothes"]));
    if (look.contains("scarf")) {
        fillEllipse(painter, {41, 22, 78, 96}, colorOf(look["scarf"]));
        fillEllipse(painter, {42, 88, 76, 54}, colorOf(look["scarf"]));
        fillEllipse(painter, {54, 42, 52, 64}, skin);
    } else {
        fillEllipse(painter, {67, 88, 26, 40}, skin.darker(110));
        fillEllipse(painter, {47, 25, 66, 62}, colorOf(look["hair"]));
        if (look["beard"].toBool())
            fillEllipse(painter, {51, 48, 58, 66}, colorOf(look["hair"]));
        // The beard is an ellipse behind the face that ends at y 114. The face ends at 100 instead
        // of 108 with a beard, so that more of it shows under the chin.
        fillEllipse(painter, {52, 42, 56, look["beard"].toBool() ? 58.0 : 66.0}, skin);
    }
    painter.setPen(QPen(color::text, 2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree. From -30 the arc runs clockwise to -150, through the
    // bottom, which makes a smile.
    painter.drawArc(QRectF(71, 78, 18, 13), -30 * 16, -120 * 16);
    for (const double x : {69.0, 91.0}) {
        fillEllipse(painter, {x - 2.5, 67.5, 5, 5}, color::text);
        if (look["glasses"].toBool())
            painter.drawEllipse(QPointF(x, 70), 10, 8);
    }
}

void paintLandscape(QPainter& painter, const QVariantMap& recipe)
{
    const QRectF box = painter.window();
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setStops({{0, colorOf(recipe["sky"])}, {0.7, Qt::white}});
    painter.fillRect(box, sky);
    fillEllipse(painter, {560, 70, 100, 100}, color::orange.lighter(125));
    // From far to near: each ridge sits 65 lower, waves less and is darker, until the last has the
    // "land" colour itself, as lighter(100) changes nothing.
    for (int ridge = 0; ridge < 4; ++ridge) {
        QPolygonF outline{box.bottomRight(), box.bottomLeft()};
        // The crest runs left to right and filling closes it to the bottom right corner. It meets
        // the right edge only if the width is a multiple of 8, as 800 is.
        for (double x = 0; x <= box.width(); x += 8) {
            const double swell = std::sin(x / (90 + 30 * ridge) + 2 * ridge) + std::sin(x / 41 + ridge) / 4;
            outline << QPointF(x, 230 + 65 * ridge + swell * (52 - 10 * ridge));
        }
        QPainterPath hill;
        hill.addPolygon(outline);
        painter.fillPath(hill, colorOf(recipe["land"]).lighter(190 - 30 * ridge));
    }
}

void paintChart(QPainter& painter, const QVariantMap& recipe)
{
    constexpr double baseline = 420;
    const QVariantList percents = recipe["values"].toList();
    // A floating-point division, so an empty list gives infinity and no crash; the loop then draws
    // no bar.
    const double step = 700.0 / double(percents.size());
    painter.fillRect(painter.window(), Qt::white);
    write(painter, {0, 16, 800, 60}, recipe["title"].toString(), {26, color::navy, true}, true);
    painter.fillRect(QRectF(50, baseline, 700, 2), color::line);
    for (int i = 0; i < percents.size(); ++i) {
        // The first value stands at the right. With five values the step is 140, so the first
        // column starts at 610 and its bar spans 645 to 715.
        const double left = 750 - (i + 1) * step;
        // A value of 100 is 300 high, which puts its label at y 80, just under the title. Larger
        // values would run into it.
        const double height = 3 * percents[i].toDouble();
        painter.fillRect(QRectF(left + step / 4, baseline - height, step / 2, height),
                         i % 2 ? color::orange : color::navy);
        write(painter, {left, baseline - height - 40, step, 40}, percents[i].toString() + "٪", {20}, true);
        write(painter, {left, baseline + 6, step, 44}, recipe["labels"].toStringList().value(i), {20, color::quiet},
              true);
    }
}

void paintThumbnail(QPainter& painter, const QVariantMap& recipe)
{
    const QRect box = painter.window();
    const QByteArray bytes = recipe["picture"].toByteArray();
    const QImage picture = isPicture(bytes) ? QImage::fromData(bytes) : QImage();
    painter.fillRect(box, color::tint);
    if (picture.isNull()) {
        painter.fillRect(box.adjusted(36, 22, -36, -22), Qt::white);
        // Skips the dot and keeps four characters: ".docx" becomes "DOCX".
        write(painter, box, recipe["extension"].toString().mid(1, 4).toUpper(), {26, color::orange, true}, true);
        return;
    }
    // Covers the box and lets the excess fall outside evenly: in a box of 100 by 100, a 400 by 200
    // picture becomes 200 by 100 and loses 50 at each side.
    const QImage small = picture.scaled(box.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter.drawImage(box.center() - small.rect().center(), small);
}

void paintNote(QPainter& painter, const QVariantMap& recipe)
{
    painter.fillRect(painter.window(), Qt::white);
    handwrite(painter, painter.window().adjusted(40, 30, -40, 0), recipe["text"].toString());
    // The text also serves as the name, so a note keeps its signature. Two lines of writing end at
    // y 158, above it; a third would cross it.
    sign(painter, {70, 170, 220, 100}, recipe["text"].toString());
}

void paintDoodle(QPainter& painter, const QVariantMap& recipe)
{
    // Starts at 240 so that, on a picture of page size laid over paper, the writing stays below
    // the letterhead.
    handwrite(painter, painter.window().adjusted(70, 240, -90, 0), recipe["text"].toString());
}

} // namespace orvanta::server
