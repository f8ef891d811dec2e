#include "platform/values/Numbers.h"
#include "text/ShapedText.h"
#include "text/Unicode.h"

#include <QRegularExpression>

namespace orvanta {

namespace {

/// One tag, or the text between two.
struct Piece {
    QString text;
    /// For a tag, the other tag of its element.
    std::optional<std::size_t> partner = {};
};

/// A closing tag closes the latest open one, whatever their names. A tag without a partner becomes an empty text, and
/// a "<" that starts no tag is text.
std::vector<Piece> piecesOf(QString markup)
{
    static const QRegularExpression tag("</?[A-Za-z!?][^<>]*+>");
    // The shaper drops a no-break space, which would glue the words on its two sides together.
    markup.replace(QLatin1String("&nbsp;"), QLatin1String(" "));

    std::vector<Piece> pieces;
    std::vector<std::size_t> open;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        pieces.push_back({markup.mid(position, match.capturedStart() - position)});
        position = match.capturedEnd();
        if (!match.capturedView().startsWith(u"</")) {
            open.push_back(pieces.size());
            pieces.push_back({match.captured()});
        } else if (!open.empty()) {
            pieces[open.back()].partner = pieces.size();
            pieces.push_back({match.captured(), open.back()});
            open.pop_back();
        }
    }
    pieces.push_back({markup.mid(position)});
    for (const std::size_t unclosed : open)
        pieces[unclosed].text.clear();
    return pieces;
}

QString escaped(QString text)
{
    return text.replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;");
}

QRegularExpression tagPattern(const QString& start)
{
    return QRegularExpression(start + "[^<>]*+>", QRegularExpression::CaseInsensitiveOption);
}

QString fontOfSize(double size)
{
    return "<FONT SIZE=\"" + numberToText(std::max(1.0, size)) + "\">";
}

} // namespace

QString Unicode::htmlCorrect(QString htm, std::optional<QColor> linkColor, bool replacePwithEnter, double fontSizeIs)
{
    if (!htm.contains(u'>') && !htm.contains(u'<'))
        return htm;
    static const QRegularExpression division = tagPattern("</?div");
    static const QRegularExpression lineBreak = tagPattern("</?br");
    static const QRegularExpression linkEnd = tagPattern("</a");
    static const QRegularExpression paragraphEnd = tagPattern("</p");
    static const QRegularExpression paragraph = tagPattern("</?p");
    static const QRegularExpression span = tagPattern("<span");
    constexpr std::pair<const char*, int> namedSizes[] = {{"xx-small", -10}, {"x-small", -5}, {"small", -2},
                                                          {"large", 2},      {"x-large", 5},  {"xx-large", 10}};
    constexpr int strongGrowth = 5;

    htm.remove(division).replace(lineBreak, "\n");
    htm.replace("<a", linkColor ? "<FONT COLOR=\"" + linkColor->name() + "\"><A" : QString("<A"));
    htm.replace(linkEnd, linkColor ? "</A></FONT>" : "</A>");
    if (replacePwithEnter)
        htm.replace(paragraphEnd, "\n");
    else
        htm.remove(paragraph);
    htm.replace("<strong>", fontOfSize(fontSizeIs + strongGrowth), Qt::CaseInsensitive);
    htm.replace("</strong>", "</FONT>", Qt::CaseInsensitive);
    htm.replace("<span style=\"color:#", "<FONT COLOR=\"#", Qt::CaseInsensitive);
    htm.replace(";\">", "\">");
    htm.replace("</span>", "</FONT>", Qt::CaseInsensitive);
    for (const auto& [name, growth] : namedSizes) {
        htm.replace(QString("<span style=\"font-size:%1\">").arg(name), fontOfSize(fontSizeIs + growth),
                    Qt::CaseInsensitive);
    }
    return htm.replace(span, "<FONT>");
}

QString Unicode::HTMLUnicode(const QString& markup)
{
    const std::vector<Piece> pieces = piecesOf(htmlCorrect(markup));
    // The letters of the tags do not count.
    QString text;
    for (const Piece& piece : pieces)
        text += piece.partner ? QString() : piece.text;
    const Reading reading = readingOf(decodeEntities(text));
    // A Latin paragraph keeps its order; any other stands reversed, each element with its tags the right way round.
    const bool keepsOrder = reading == Reading::LeftToRight;
    QString result;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& piece = pieces[keepsOrder ? index : pieces.size() - 1 - index];
        if (piece.partner) {
            result += keepsOrder ? piece.text : pieces[*piece.partner].text;
        } else {
            ShapedText shaped;
            shape(shaped, decodeEntities(piece.text), {}, reading);
            result += escaped(shaped.visual().text());
        }
    }
    return result;
}

std::vector<ShapedText> Unicode::shapedParagraphs(const QString& markup, const TextFormat& base)
{
    // Converted and read as a whole, because an element may span several paragraphs.
    QString balanced;
    for (const Piece& piece : piecesOf(htmlCorrect(entersCorrection(markup))))
        balanced += piece.partner ? piece.text : QString(piece.text).replace(u'<', "&lt;");
    const RichText whole = RichText::fromMarkup(balanced, base);

    std::vector<ShapedText> paragraphs;
    qsizetype offset = 0;
    for (const QStringView text : QStringView(whole.text()).split(u'\n')) {
        const RichText paragraph = whole.range(offset, offset + text.size());
        const Reading reading = readingOf(text);
        ShapedText& shaped = paragraphs.emplace_back();
        qsizetype begin = 0;
        for (const RichText::Run& run : paragraph.runs()) {
            shape(shaped, paragraph.text().mid(begin, run.end - begin), run.format, reading);
            begin = run.end;
        }
        offset += text.size() + 1;
    }
    return paragraphs;
}

} // namespace orvanta
