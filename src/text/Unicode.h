#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace orvanta {

class TextField;
struct ShapedText;
struct TextFormat;

/// The shaping engine: logical text in, visual order with joined letter forms out. Use it through UnicodeStatic.
class Unicode {
public:
    /// Punctuation that counts as right to left. An engine classifies a character once, so set this before shaping.
    static inline QString estesna = QStringLiteral("-[]»«)(\"/\\:");
    /// Always left to right: the Arabic-Indic and Persian digits and the Arabic percent sign.
    static inline QString adad = QStringLiteral("٠١٢٣٤٥٦٧٨٩۰۱۲۳۴۵۶۷۸۹٪");
    /// Where the plain line breaker may cut.
    static inline QString splitters = QStringLiteral(",. -):");

    /// With `numCorrection` a Persian or Arabic-Indic digit that stands alone is written as the ASCII one.
    explicit Unicode(bool numCorrection = true);

    /// Tells the rules of shaping and line breaking apart: the letter table, the ligatures, the three sets above and
    /// a revision of the code that applies them. Texts shaped under other rules must be shaped again.
    static QString rulesVersion();

    /// One line. A line feed is an ordinary character.
    QString toUnicode(const QString& text);
    /// One paragraph of markup, as markup.
    QString HTMLUnicode(const QString& markup);
    /// Writes plain text into a wrapping field, in lines that already fit.
    void fastUnicodeOnLines(TextField* yourTextField, const QString& tex);
    /// The same for markup; leaves the field's word wrap off.
    void HTMLfastUnicodeOnLines(TextField* yourTextField, const QString& tex, bool justify = true);

    /// One yeh, one alef with madda, and blanks for the invisible separators.
    static QString farsiCorrection(QString text);
    /// Persian and Arabic-Indic digits to ASCII.
    static QString numCorrection(QString text);
    /// ASCII digits to Persian.
    static QString NumberChange(QString text);
    /// Every line end becomes a line feed, and then every pair of them one.
    static QString entersCorrection(QString text);
    /// The server's rich text as the markup that a field reads.
    static QString htmlCorrect(QString htm, std::optional<QColor> linkColor = {}, bool replacePwithEnter = false,
                               double fontSizeIs = 20);

private:
    enum class Direction : char { Unknown, LeftToRight, RightToLeft };
    /// How a paragraph reads: right to left when it holds a right-to-left letter; left to right, and unchanged, when
    /// it holds letters of other scripts only (a Latin name); and when it holds no letter, as in Persian text, but
    /// for the punctuation around its numbers.
    enum class Reading : char { RightToLeft, LeftToRight, Unlettered };

    static Reading readingOf(QStringView paragraph);

    bool KelisEnglish(char16_t character);
    /// Appends a text that is part of a paragraph that reads so.
    void shape(ShapedText& shaped, const QString& text, const TextFormat& format, Reading reading);
    std::vector<bool> directionsOf(QString& text, Reading reading);
    std::vector<ShapedText> shapedParagraphs(const QString& markup, const TextFormat& base);

    bool correctsDigits_;
    /// By character, for the range in which the direction can vary.
    std::vector<Direction> helperObject_;
};

} // namespace orvanta
