#pragma once

#include <QColor>
#include <QString>

namespace orvanta {

/// None is laid out as Left, and so is Justify.
enum class TextAlign { None, Left, Center, Right, Justify };

/// "left", "center", "right" and "justify" in any case; None for anything else.
TextAlign textAlignNamed(QStringView name);
QString nameOf(TextAlign align);

struct TextFormat {
    /// Every "B Yekan" name is the Persian face, which shows ASCII digits as Persian ones but in Latin words (see
    /// shownDigits()); any other the Latin face.
    /// Each face borrows from the other what it lacks. A name that contains "Bold" is bold.
    QString font = "B Yekan Regular";
    double size = 12;
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// These two are read from the first character of a line.
    TextAlign align = TextAlign::Left;
    double leading = 0;
    QString url;

    bool isPersianFace() const { return font.contains(u"Yekan"); }
    bool isBoldFace() const { return bold || font.contains(u"Bold"); }
    bool operator==(const TextFormat&) const = default;
};

} // namespace orvanta
