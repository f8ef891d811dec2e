/*
 * Turns drawn text back into comparable text. Shaped lines are first put into logical order, then
 * gist() reduces them to letters and digits, so that a drawn text and a typed one can match.
 */
#include "support/Reading.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvanta::test {

namespace {

QString unshapedLine(QString line)
{
    static const QRegularExpression arabicLetter("[\\x{0621}-\\x{064A}\\x{067E}-\\x{06D5}\\x{FB50}-\\x{FEFC}]");
    if (!line.contains(arabicLetter))
        return line;

    // Numbers and Latin words stand left to right already.
    static const QRegularExpression leftToRight(
        "[A-Za-z\\p{Nd}](?:[!-~\\p{Nd}]*[A-Za-z\\p{Nd}]|(?<=[A-Za-z]) +(?=[A-Za-z])[A-Za-z])*");
    // Reversing the line also flips its left-to-right runs, so "1403/05" becomes "50/3041" until
    // its run is turned back.
    std::reverse(line.begin(), line.end());
    for (const QRegularExpressionMatch& run : leftToRight.globalMatch(QString(line)))
        std::reverse(line.begin() + run.capturedStart(), line.begin() + run.capturedEnd());
    // This must follow the reversal: a lam-alef ligature is one character until here and expands
    // in logical order.
    return line.normalized(QString::NormalizationForm_KC);
}

} // namespace

QString unshaped(const QString& visualText)
{
    QStringList lines = visualText.split(u'\n');
    std::ranges::transform(lines, lines.begin(), unshapedLine);
    return lines.join(u'\n');
}

QString gist(const QString& logicalText)
{
    // Decomposing first splits marks from their letters, and the marks then drop out as
    // non-letters.
    QString result;
    for (const QChar character : logicalText.normalized(QString::NormalizationForm_KD)) {
        if (character.isDigit())
            result += QString::number(character.digitValue());
        else if (character == u'ي' || character == u'ى')
            result += u'ی';
        else if (character == u'ك')
            result += u'ک';
        else if (character == u'ە')
            result += u'ه';
        else if (character.isLetter() && character != u'ـ')
            result += character;
    }
    return result;
}

QString gist(const DrawnText& drawn)
{
    return gist(drawn.visualOrder ? unshaped(drawn.text) : drawn.text);
}

} // namespace orvanta::test
