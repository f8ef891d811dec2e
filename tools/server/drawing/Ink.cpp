/*
 * Writes right-to-left text and draws signatures for the other drawing code. Both work within a
 * box given by the caller and leave their font and pen choices to Style and the box's size.
 */
#include "server/drawing/Ink.h"

#include "server/Text.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <QRandomGenerator>

namespace orvanta::server {

QFont Style::font() const
{
    // Fonts are registered once, at the first call. The regular and the bold file may report the
    // same family, hence the removal of duplicates.
    static const QStringList families = [] {
        QStringList names;
        for (const char* file :
             {"NotoSansArabicUI-Regular", "NotoSansArabicUI-Bold", "NotoSans-Regular", "NotoSans-Bold"})
            names << QFontDatabase::applicationFontFamilies(
                QFontDatabase::addApplicationFont(QString(":/fonts/%1.ttf").arg(file)));
        names.removeDuplicates();
        return names;
    }();
    QFont font(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void write(QPainter& painter, const QRectF& box, const QString& text, const Style& style, bool centred)
{
    // In right-to-left text Qt swaps left and right unless AlignAbsolute is given.
    QTextOption option(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignRight | Qt::AlignAbsolute));
    option.setTextDirection(Qt::RightToLeft);
    painter.setFont(style.font());
    painter.setPen(style.color);
    painter.drawText(box, withPersianDigits(text), option);
}

void sign(QPainter& painter, const QRectF& box, const QString& name)
{
    // Seeded from the name, so the same name gets the same signature each time.
    QRandomGenerator random(qChecksum(name.toUtf8()));
    const auto at = [&](double x, double y) { return box.topLeft() + QPointF(x * box.width(), y * box.height()); };
    QPainterPath stroke(at(0.9, 0.6));
    // Five loops, at x = 0.8, 0.66, 0.52, 0.38 and 0.24. The control points lie crosswise, the
    // first to the left and the second to the right, which makes the line loop.
    for (double x = 0.8; x > 0.2; x -= 0.14) {
        const double rise = random.bounded(0.6) - 0.3;
        stroke.cubicTo(at(x - 0.25, rise), at(x + 0.25, rise), at(x - 0.05, 0.55 + random.bounded(0.25)));
    }
    // A last sweep back to the right, underlining the name.
    stroke.cubicTo(at(-0.2, 1.0), at(0.4, 1.0), at(1.0, 0.7));
    painter.strokePath(stroke, QPen(color::ink, box.height() / 32, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace orvanta::server
