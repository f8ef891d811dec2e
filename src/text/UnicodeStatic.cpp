/*
 * Passes text to one shared shaping engine and, on request, keeps the results in a local store. A
 * text either comes back as a shaped string or is written straight into a field. On the cached
 * path a key is built from the text and whatever else shapes the result; a hit skips the engine,
 * and a miss shapes, stores and flushes. While `deactiveConvertor` is set, the shaping functions
 * bypass both the engine and the store. A null text is treated as an empty one throughout.
 */
#include "text/UnicodeStatic.h"

#include "platform/storage/LocalStore.h"
#include "text/Unicode.h"

#include <QCryptographicHash>

namespace orvanta {

namespace {

constexpr QLatin1String tempID("unicodTextTemp");
// All results share this one entry, told apart by their textID() keys.
constexpr QLatin1String cacheEntry("unicodetemp");
/// What an automatically sized field is taller than its text.
constexpr double autoSizeSlack = 10;

// Built on the first call and then kept, with its table of directions, so the character sets must
// be set before that.
Unicode& uni()
{
    static Unicode engine;
    return engine;
}

/// Taken with the engine, which reads the rules once.
const QString& shapingRules()
{
    uni();
    // Worked out once, since it walks the whole 16-bit range; later changes to the sets do not
    // reach the keys.
    static const QString version = Unicode::rulesVersion();
    return version;
}

LocalStore& tempStrings()
{
    static LocalStore& store = LocalStore::open(tempID);
    return store;
}

/// Holds everything on which the result depends: `flag` is the digit option of a line, or justification, and the
/// rules come in so that a result kept on the machine from other rules is never shown.
QString textID(const QString& text, bool flag, const TextField* field = nullptr)
{
    // The size is doubled because a QChar takes two bytes. Hashing keeps the key short however
    // long the text is.
    const QByteArrayView bytes(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
    QStringList parts{QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toBase64(), QString::number(flag),
                      shapingRules()};
    // A line's key has three parts and a field's at least nine, so the two kinds cannot be
    // confused. The width belongs here because the stored lines were cut to fit it.
    if (field) {
        const TextFormat& format = field->defaultTextFormat();
        parts << numberToText(field->localBounds().width()) << numberToText(format.size) << format.font
              << QString::number(format.bold) << format.color.name() << nameOf(format.align);
    }
    return parts.join(u',');
}

OptionalText storedResult(const QString& key)
{
    const QString result = tempStrings().getIn(cacheEntry, key).toText();
    // Both values count as nothing stored, so a result that really is empty gets shaped again each
    // time.
    return result.isEmpty() || result == u"undefined" ? OptionalText() : result;
}

void storeResult(const QString& key, const QString& result)
{
    tempStrings().setIn(cacheEntry, key, result);
    tempStrings().flush();
}

// Lets markup be written with doubled square brackets: "[[b]]x[[/b]]" becomes "<b>x</b>".
QString withTags(QString text)
{
    return text.replace("[[", "<").replace("]]", ">");
}

void writeCached(TextField& field, const QString& text, bool justify)
{
    // The key is taken before the field is written and from the raw text, so a hit needs no tag
    // conversion.
    const QString key = textID(text, justify, &field);
    if (const OptionalText markup = storedResult(key)) {
        // The stored markup is already cut into lines, so the field must not wrap them again. On a
        // miss the engine turns wrapping off itself.
        field.setWordWrap(false);
        field.setHtmlText(*markup);
    } else {
        uni().HTMLfastUnicodeOnLines(&field, withTags(text), justify);
        storeResult(key, field.htmlText());
    }
}

void writeUnshaped(TextField& field, const QString& markup, bool justify)
{
    field.setHtmlText(markup);
    // A centred default format wins over `justify`. The second branch then only turns right
    // alignment into left.
    if (justify && field.defaultTextFormat().align != TextAlign::Center)
        field.restyle([](TextFormat& format) { format.align = TextAlign::Justify; });
    else if (field.textFormat().align == TextAlign::Right)
        field.restyle([](TextFormat& format) { format.align = TextAlign::Left; });
}

} // namespace

QString UnicodeStatic::convert(const OptionalText& str, bool useCash, bool arabicNumber)
{
    QString text = str.value_or(QString());
    if (deactiveConvertor || text.isEmpty())
        return text;
    // The hash is computed only when the cache is used.
    const QString key = useCash ? textID(text, arabicNumber) : QString();
    if (const OptionalText stored = useCash ? storedResult(key) : OptionalText())
        return *stored;

    // Persian digits must come after shaping, because the engine writes a lone Persian digit as
    // ASCII: changed beforehand, "5" would become "۵" and then "5" again.
    QString shaped = arabicNumber ? Unicode::NumberChange(uni().toUnicode(text)) : uni().toUnicode(text);
    if (useCash)
        storeResult(key, shaped);
    return shaped;
}

void UnicodeStatic::fastUnicodeOnLines(TextField* target, const OptionalText& tx, bool autoSize)
{
    target->setMultiline(true);
    // Set before the engine runs, as it turns wrapping off to measure and then restores what it
    // found.
    target->setWordWrap(true);
    if (deactiveConvertor)
        target->setText(tx.value_or(QString()));
    else
        uni().fastUnicodeOnLines(target, tx.value_or(QString()));
    // Measured only after the text is in place: a text 40 high gives a field of 50.
    if (autoSize)
        target->setHeight(target->textHeight() + autoSizeSlack);
}

void UnicodeStatic::htmlText(TextField* target, const OptionalText& tx, bool useCash, bool autoSize, bool justify)
{
    const QString text = tx.value_or(QString());
    target->setMultiline(true);
    if (deactiveConvertor)
        writeUnshaped(*target, withTags(text), justify);
    else if (useCash)
        writeCached(*target, text, justify);
    else
        uni().HTMLfastUnicodeOnLines(target, withTags(text), justify);
    if (autoSize)
        target->setHeight(target->textHeight() + autoSizeSlack);
}

// Swaps the Persian yeh and kaf for the Arabic ones, one for one, without shaping and whatever
// `deactiveConvertor` says.
QString UnicodeStatic::KaafYe(const OptionalText& text)
{
    return text.value_or(QString()).replace(u'\u06CC', u'\u064A').replace(u'\u06A9', u'\u0643');
}

QString UnicodeStatic::numberCorrection(const OptionalText& text)
{
    return Unicode::numCorrection(text.value_or(QString()));
}

QString UnicodeStatic::arabicNumber(const OptionalText& text)
{
    return Unicode::NumberChange(text.value_or(QString()));
}

} // namespace orvanta
