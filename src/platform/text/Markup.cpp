/*
 * Converts between markup and formatted text in both directions. Reading walks the tags that one
 * regular expression finds: the text between them is decoded and appended in the format of the
 * innermost open element, an opening tag derives its format from that one, and a closing tag falls
 * back to the format outside. Writing goes line by line and wraps each run of one format in tags
 * of its own, so that no tag spans two runs. While reading, the break after a closed paragraph is
 * held back, so the last closing P adds no line feed.
 */
#include "platform/text/OpenElements.h"
#include "platform/text/RichText.h"
#include "platform/values/Numbers.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace orvanta {

namespace {

constexpr double maxFontSize = 256;

QString entity(QStringView name)
{
    static const QHash<QString, char16_t> named{
        {"lt", u'<'},      {"gt", u'>'},      {"amp", u'&'},      {"quot", u'"'},    {"apos", u'\''},
        {"nbsp", 0x00A0},  {"zwnj", 0x200C},  {"zwj", 0x200D},    {"lrm", 0x200E},   {"rlm", 0x200F},
        {"laquo", 0x00AB}, {"raquo", 0x00BB}, {"ndash", 0x2013},  {"mdash", 0x2014}, {"hellip", 0x2026},
        {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"lsquo", 0x2018},  {"rsquo", 0x2019}, {"bull", 0x2022},
        {"copy", 0x00A9},  {"times", 0x00D7}, {"middot", 0x00B7}, {"shy", 0x00AD}};
    // Names match in their exact case only. The empty result means "unknown" to decodeEntities().
    if (!name.startsWith(u'#'))
        return named.contains(name.toString()) ? QString(QChar(named[name.toString()])) : QString();
    const bool hexadecimal = name.startsWith(u"#x", Qt::CaseInsensitive);
    const char32_t code = hexadecimal ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
    // A number that cannot be read comes out of toUInt() as 0, so the test for 0 rejects both it
    // and the null character. "#x41" and "#65" both give 65, an "A".
    const bool valid = code > 0 && code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code);
    return valid ? QString::fromUcs4(&code, 1) : QString();
}

// Holds the state of one pass over one markup: the text so far, the open elements and a break that
// waits for content. read() does not reset it, so fromMarkup() makes a new reader for each call.
class MarkupReader {
public:
    explicit MarkupReader(const TextFormat& base) : open_(base) {}

    RichText read(const QString& markup)
    {
        // The name must follow "<" or "</" directly, so the sign in "a < b" stays text. The
        // possessive quantifiers give nothing back when no ">" follows, which spares the search
        // from backtracking.
        static const QRegularExpression tag(R"(<(/?)([A-Za-z!?][^\s/<>]*+)([^<>]*+)>)");
        qsizetype position = 0;
        for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
            addText(decodeEntities(markup.mid(position, match.capturedStart() - position)));
            position = match.capturedEnd();
            const QString name = match.captured(2).toUpper();
            // Tested before the slash, so a closing BR is a line feed too, and BR never becomes an
            // open element.
            if (name == "BR")
                addText("\n");
            else if (match.capturedLength(1) > 0)
                close(name);
            else
                open(name, match.captured(3));
        }
        addText(decodeEntities(markup.mid(position)));
        return result_;
    }

private:
    void addText(const QString& text)
    {
        // Must come before endParagraph(): the empty text between two adjacent tags is no content,
        // and would otherwise write the waiting break.
        if (text.isEmpty())
            return;
        endParagraph();
        result_.append(text, open_.innermost().format);
    }

    /// A paragraph's break is written only once something follows it.
    void endParagraph()
    {
        // The exchange clears the break as it is taken, so it is written once.
        if (const auto format = std::exchange(pendingBreak_, std::nullopt))
            result_.append("\n", *format);
    }

    void open(const QString& name, const QString& attributes)
    {
        TextFormat format = open_.innermost().format;
        if (name == "B") {
            format.bold = true;
        } else if (name == "I") {
            format.italic = true;
        } else if (name == "U") {
            format.underline = true;
        } else if (name == "P") {
            // A P that follows bare text starts a new line: "a<P>b" reads as "a", a line feed and
            // "b". After a line feed or with a break already waiting, it adds no second one.
            if (!pendingBreak_ && !result_.text().isEmpty() && !result_.text().endsWith(u'\n'))
                pendingBreak_ = format;
            // The opening tag itself counts as content, so empty paragraphs keep their lines: two
            // empty P elements in a row read as one line feed.
            endParagraph();
        } else if (name != "FONT" && name != "A") {
            // An ignored tag is not recorded, so its closing tag finds nothing to close either.
            return;
        }
        // The branch reset "(?|" puts the value in group 2 whichever way it is quoted.
        static const QRegularExpression attribute(R"re((\w++)\s*=\s*(?|"([^"]*)"|'([^']*)'|([^\s"']+)))re");
        for (const QRegularExpressionMatch& match : attribute.globalMatch(attributes))
            apply(format, name + u' ' + match.captured(1).toUpper(), decodeEntities(match.captured(2)));
        open_.open(name, format);
    }

    static void apply(TextFormat& format, const QString& attribute, const QString& value)
    {
        if (attribute == "FONT SIZE") {
            // A signed size is added to the inherited one, so +2 inside size 12 gives 14. A result
            // that is not above 0 leaves the inherited size.
            const bool relative = value.startsWith(u'+') || value.startsWith(u'-');
            if (const double size = textToNumber(value) + (relative ? format.size : 0); size > 0)
                format.size = std::min(size, maxFontSize);
        } else if (attribute == "FONT COLOR" && QColor::isValidColorName(value)) {
            format.color = QColor::fromString(value);
        } else if (attribute == "FONT FACE" && (value.contains(u"Yekan") || !format.isPersianFace())) {
            // Inside a Yekan face only another Yekan name takes effect; a Latin name there leaves
            // the face as it is.
            format.font = value;
        } else if (attribute == "A HREF") {
            format.url = value;
        } else if (attribute == "P ALIGN" && textAlignNamed(value) != TextAlign::None) {
            format.align = textAlignNamed(value);
        }
    }

    void close(const QString& name)
    {
        // A stray closing P returns no element and so leaves no break.
        if (const auto element = open_.close(name); element && name == "P")
            pendingBreak_ = element->format;
    }

    RichText result_;
    OpenElements open_;
    std::optional<TextFormat> pendingBreak_;
};

QString markupOf(const QString& text, const TextFormat& format)
{
    QString markup = text.toHtmlEscaped();
    // Each call encloses what is there already, so the first tag is the innermost and FONT, the
    // last, the outermost. The text is escaped before, or these tags would be escaped with it.
    const auto wrap = [&](const QString& name, const QString& attributes = {}) {
        markup = u'<' + name + attributes + u'>' + markup + "</" + name + u'>';
    };
    if (format.underline)
        wrap("U");
    if (format.italic)
        wrap("I");
    if (format.bold)
        wrap("B");
    if (!format.url.isEmpty())
        wrap("A", " HREF=\"" + format.url.toHtmlEscaped() + u'"');
    // One arg() call with three values fills them in a single pass, so a "%2" within a font's name
    // is not replaced.
    wrap("FONT", QString(R"( FACE="%1" SIZE="%2" COLOR="%3")")
                     .arg(format.font.toHtmlEscaped(), numberToText(format.size), format.color.name().toUpper()));
    return markup;
}

} // namespace

QString decodeEntities(const QString& markup)
{
    if (!markup.contains(u'&'))
        return markup;
    static const QRegularExpression pattern(R"(&(#?\w{1,8});)");
    QString text;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(markup)) {
        // The position moves only past known entities, so an unknown one is copied with the next
        // stretch. Replacements are not read again: "&amp;lt;" becomes "&lt;" and stays so.
        if (const QString character = entity(match.capturedView(1)); !character.isEmpty()) {
            text += markup.mid(position, match.capturedStart() - position) + character;
            position = match.capturedEnd();
        }
    }
    return text + markup.mid(position);
}

RichText RichText::fromMarkup(const QString& markup, const TextFormat& base)
{
    return MarkupReader(base).read(markup);
}

QString RichText::toMarkup() const
{
    QString markup;
    // The "<=" gives a final line feed its empty last paragraph. For "a" and a line feed, the
    // second pass has begin and end at 2, and begin then becomes 3, which ends the loop.
    for (qsizetype begin = 0; !text_.isEmpty() && begin <= text_.size();) {
        const qsizetype lineFeed = text_.indexOf(u'\n', begin);
        const qsizetype end = lineFeed < 0 ? text_.size() : lineFeed;
        const RichText paragraph = range(begin, end);
        markup += "<P ALIGN=\"" + nameOf(formatAt(begin).align).toUpper() + "\">";
        qsizetype runBegin = 0;
        for (const Run& run : paragraph.runs_) {
            markup += markupOf(paragraph.text_.mid(runBegin, run.end - runBegin), run.format);
            runBegin = run.end;
        }
        markup += "</P>";
        begin = end + 1;
    }
    return markup;
}

} // namespace orvanta
