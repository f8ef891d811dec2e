#include "platform/text/Fonts.h"

#include "platform/events/Ahead.h"
#include "platform/text/Directions.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <future>

namespace orvanta {

namespace {

constexpr char16_t persianZero = 0x06F0;
/// The shaper's private code for this mark is in no font.
constexpr char16_t privateDammatan = 0xE824;
constexpr char16_t dammatan = 0x064C;

/// The fonts are compiled in uncompressed, so their bytes are used where they lie instead of being copied.
QByteArray resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        qFatal("%s is not compiled in", qPrintable(path));
    return resource.uncompressedData();
}

QString persianFont(bool bold)
{
    return bold ? ":/fonts/NotoSansArabicUI-Bold.ttf" : ":/fonts/NotoSansArabicUI-Regular.ttf";
}

QString latinFont(bool bold)
{
    return bold ? ":/fonts/NotoSans-Bold.ttf" : ":/fonts/NotoSans-Regular.ttf";
}

std::shared_future<void>& readingConfiguration()
{
    static std::shared_future<void> reading;
    return reading;
}

/// Each thread waits through a copy of its own.
void awaitFontConfiguration()
{
    if (const std::shared_future<void> reading = readingConfiguration(); reading.valid())
        reading.wait();
}

void registerWithQt()
{
    [[maybe_unused]] static const bool registered = [] {
        for (const bool bold : {false, true}) {
            QFontDatabase::addApplicationFontFromData(resourceBytes(persianFont(bold)));
            QFontDatabase::addApplicationFontFromData(resourceBytes(latinFont(bold)));
        }
        return true;
    }();
}

struct Library {
    std::map<QString, FontFile> files;
    /// By twice "is Persian" plus "is bold".
    std::array<std::unique_ptr<FontFace>, 4> faces;
    QHash<QString, QPainterPath> icons;

    FontFile& file(const QString& resource) { return files.try_emplace(resource, resource).first->second; }
};

Library& library()
{
    static std::unique_ptr<Library> instance;
    if (!instance) {
        instance = std::make_unique<Library>();
        // Fonts must go before Qt's font engines do.
        qAddPostRoutine([] { instance.reset(); });
    }
    return *instance;
}

/// The icon font comes with a list of lines like: "mail": e158,
char32_t iconCharacter(const QString& name)
{
    static const QByteArray list = resourceBytes(":/fonts/_variables.scss");
    const QByteArray key = '"' + name.toUtf8() + "\": ";
    const qsizetype start = list.indexOf(key);
    if (start < 0)
        return 0;
    const QByteArray line = list.mid(start + key.size(), list.indexOf('\n', start) - start - key.size());
    return line.split(',').front().toUInt(nullptr, 16);
}

/// The text with the ASCII digits that a Persian face shows as Persian ones turned into those: all but the digits of a
/// Latin word, or of a paragraph that reads left to right.
template <class InPersianFace>
QString persianDigits(QString text, InPersianFace inPersianFace)
{
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    for (qsizetype begin = 0, end = 0; begin < text.size(); begin = ++end) {
        while (end < text.size() && text[end] != u'\n' && text[end] != QChar::LineSeparator)
            ++end;
        const QStringView paragraph = QStringView(text).sliced(begin, end - begin);
        if (std::ranges::none_of(paragraph, isDigit) || readsLeftToRight(paragraph))
            continue;
        const std::vector<bool> latin = latinWords(paragraph);
        for (qsizetype index = begin; index < end; ++index) {
            if (isDigit(text[index]) && !latin[std::size_t(index - begin)] && inPersianFace(index))
                text[index] = QChar(char16_t(persianZero + text[index].unicode() - u'0'));
        }
    }
    return text;
}

} // namespace

const QRawFont& FontFile::forMeasuring()
{
    if (!measuring_) {
        awaitFontConfiguration();
        measuring_.emplace(resourceBytes(resource_), measuringSize, QFont::PreferNoHinting);
    }
    return *measuring_;
}

const QRawFont& FontFile::atSize(double pixelSize)
{
    const auto [entry, isNew] = sized_.try_emplace(pixelSize, forMeasuring());
    if (isNew)
        entry->second.setPixelSize(pixelSize);
    return entry->second;
}

FontFace& FontFace::of(const TextFormat& format)
{
    const bool persian = format.isPersianFace();
    const bool bold = format.isBoldFace();
    auto& face = library().faces[2U * persian + bold];
    if (!face)
        face = std::make_unique<FontFace>(library().file(persianFont(bold)), library().file(latinFont(bold)), persian);
    return *face;
}

FontFace::FontFace(FontFile& persian, FontFile& latin, bool prefersPersian)
    : persian_(persian),
      latin_(latin),
      prefersPersian_(prefersPersian),
      ascent_(latin.forMeasuring().ascent() / FontFile::measuringSize),
      descent_(latin.forMeasuring().descent() / FontFile::measuringSize)
{
}

const Glyph& FontFace::glyph(char16_t character)
{
    auto& page = pages_[character >> 8];
    if (!page)
        page = std::make_unique<std::array<Glyph, 256>>();
    Glyph& glyph = (*page)[character & 0xFF];
    if (glyph.advance < 0)
        glyph = lookUp(character);
    return glyph;
}

Glyph FontFace::lookUp(char16_t character) const
{
    if (character == privateDammatan)
        character = dammatan;
    else if (character == u'\t')
        character = u' ';

    // Neither font has a character beyond 16 bits: the first half of such a pair stands for it, as a missing glyph.
    const QChar::Category category = QChar::category(character);
    if (category == QChar::Other_Control || category == QChar::Other_Format || QChar::isLowSurrogate(character))
        return {nullptr, 0, 0};

    Glyph glyph{&latin_};
    for (FontFile* file : {prefersPersian_ ? &persian_ : &latin_, prefersPersian_ ? &latin_ : &persian_}) {
        if (const quint32 index = file->forMeasuring().glyphIndexesForString(QChar(character)).value(0)) {
            glyph = {file, index};
            break;
        }
    }
    const auto advances = glyph.file->forMeasuring().advancesForGlyphIndexes({glyph.index}, QRawFont::UseDesignMetrics);
    glyph.advance = float(advances.front().x() / FontFile::measuringSize);
    const QRectF ink = glyph.file->forMeasuring().pathForGlyph(glyph.index).controlPointRect();
    glyph.ink = {ink.topLeft() / FontFile::measuringSize, ink.size() / FontFile::measuringSize};
    return glyph;
}

QFont qtFontFor(const TextFormat& format, double scale)
{
    registerWithQt();
    QStringList families{"Noto Sans Arabic UI", "Noto Sans"};
    if (!format.isPersianFace())
        families.swapItemsAt(0, 1);
    QFont font(families);
    font.setPixelSize(std::max(1, qRound(format.size * scale)));
    font.setBold(format.isBoldFace());
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void readFontConfigurationInBackground()
{
    if (!readingConfiguration().valid())
        readingConfiguration() = startAhead([] { FcInit(); }).share();
}

void prepareQtFonts()
{
    awaitFontConfiguration();
    // What a layout of each face finds serves every thread: the faces registered, the system's fonts listed, and
    // the fonts that each face falls back on. Only the font engines belong to the thread.
    for (const char* font : {"B Yekan Regular", "Latin"}) {
        QTextLayout layout(QStringLiteral("فارسی Latin 123"), qtFontFor({.font = font}));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
}

QString shownDigits(const RichText& text)
{
    return persianDigits(text.text(), [&](qsizetype index) { return text.formatAt(index).isPersianFace(); });
}

QString shownDigits(const QString& text, const TextFormat& format)
{
    return format.isPersianFace() ? persianDigits(text, [](qsizetype) { return true; }) : text;
}

QPainterPath iconOutline(const QString& name)
{
    if (!library().icons.contains(name)) {
        const char32_t character = iconCharacter(name);
        if (character == 0)
            return {};
        const QRawFont& font = library().file(":/fonts/MaterialIcons-Regular.ttf").forMeasuring();
        const QPainterPath glyph =
            font.pathForGlyph(font.glyphIndexesForString(QString::fromUcs4(&character, 1)).value(0));
        // An icon stands on the baseline and is as tall as the font size.
        const double unit = 1 / FontFile::measuringSize;
        library().icons.insert(name, QTransform(unit, 0, 0, unit, 0, 1).map(glyph));
    }
    return library().icons.value(name);
}

} // namespace orvanta
