#include "text/TextPutter.h"

#include "base/CaptueBitmap.h"
#include "base/Obj.h"
#include "text/StringFunctions.h"
#include "text/Unicode.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

constexpr QLatin1String pictureName("removeThis");
/// A line that leaves less than this of its field free is shrunk, to the second margin.
constexpr double leastLineMargin = 5;
constexpr double shrunkLineMargin = 10;
/// A line is shrunk no smaller than this size of letters, and cut short where it would have to be.
constexpr double leastShrunkSize = 10;
/// What a growing block is taller than its text.
constexpr double areaSlack = 20;
/// Pictures of a taller block would take hundreds of megabytes; the field itself looks the same.
constexpr double tallestCapturedArea = 8000;

double resolutionOf(double requested)
{
    return requested > 0 ? requested : TextPutter::defaultResolution;
}

void noteMeasures(const TextField& field)
{
    TextPutter::lastInfo_numLines = field.numLines();
    TextPutter::lastInfo_textWidth = field.textWidth();
    TextPutter::lastInfo_textHeidth = field.textHeight();
}

/// Fields of one holder each have their own.
QString pictureNameOf(const TextField& field)
{
    return pictureName + u':' + field.name();
}

/// Takes away what an earlier text left in the field's place, a line's picture or an area's strips, whichever it was,
/// so that a field written one way and then another (a heading of one line, then of two) keeps neither.
void removePictures(TextField& field)
{
    field.setVisible(true);
    if (Container* parent = field.parent())
        parent->removeChild(parent->findPart(pictureNameOf(field)));
    CaptueBitmap::deleteCapturedBigText(&field);
}

/// The lines pictured lately. A list built again, as the drawer is at each rebuild, pictures the same lines, and a line
/// pictured as before shows the earlier picture's pixels, whose reduction to the screen is then not made again.
class PicturedLines {
public:
    void shareEarlier(Bitmap& picture, const QString& text)
    {
        const SharedBitmapData& data = picture.bitmapData();
        if (!data || data->image().isNull())
            return;
        const QImage& pixels = data->image();
        const std::size_t key = qHashBits(pixels.constBits(), std::size_t(pixels.sizeInBytes()), qHash(text));
        const auto same = std::ranges::find_if(lines_, [&](const Line& line) {
            return line.key == key && line.text == text && line.at == picture.pixelsAt() &&
                   line.size == picture.size() && line.intact() && line.pixels == pixels;
        });
        if (same != lines_.end()) {
            picture.showAt(same->data->forAnotherHolder(), same->at, same->size);
            std::rotate(lines_.begin(), same, std::next(same));
            return;
        }
        lines_.insert(lines_.begin(), {key, text, pixels, data, picture.pixelsAt(), picture.size()});
        if (lines_.size() > kept)
            lines_.pop_back();
    }

private:
    /// More than a drawer or a page shows at once.
    static constexpr std::size_t kept = 64;

    struct Line {
        std::size_t key;
        QString text;
        /// Shares the pixels while nobody changes them.
        QImage pixels;
        SharedBitmapData data;
        QPoint at;
        QSize size;

        bool intact() const { return data->image().constBits() == pixels.constBits(); }
    };

    std::vector<Line> lines_;
};

PicturedLines& picturedLines()
{
    static PicturedLines lines;
    return lines;
}

void replaceWithPicture(TextField& field, double resolution)
{
    Container* parent = field.parent();
    if (!parent)
        return;
    const auto pixels =
        BitmapData::create((field.x() + field.width()) * resolution, (field.y() + field.height()) * resolution);
    pixels->draw(*parent, QTransform::fromScale(resolution, resolution));
    auto picture = make<Bitmap>(pixels);
    // A line rarely fills its field, and only the pixels that it drew are kept.
    picture->trim();
    picturedLines().shareEarlier(*picture, field.text());
    picture->setName(pictureNameOf(field));
    picture->setScale(1 / resolution);
    parent->addChild(picture);
    field.setVisible(false);
}

void replaceWithStrips(TextField& field, const TextAreaOptions& options)
{
    if (!field.parent() || field.height() > tallestCapturedArea)
        return;
    Bitmap* lastStrip = CaptueBitmap::captureBigTextFields(&field, resolutionOf(options.captureResolution));
    const double boxHeight = options.VerticalAlign_verticalHeight;
    if (const bool isOnlyStrip = lastStrip->y() == field.y(); boxHeight != 0 && isOnlyStrip)
        lastStrip->setY((boxHeight - TextPutter::lastInfo_realTextHeight) / 2 - field.line(0).descent);
}

void shrinkToFit(TextField& field)
{
    const QSizeF designed(field.width(), field.height());
    field.setWidth(field.textWidth() + shrunkLineMargin);
    field.setScale(designed.width() / field.width());
    field.setY((designed.height() - field.height()) / 2);
}

bool namesColor(const QString& text)
{
    return text.contains(u'<') && text.contains(u'>') && text.contains(u"color", Qt::CaseInsensitive);
}

qsizetype trailingLineBreaks(const QString& text)
{
    return std::find_if(text.rbegin(), text.rend(), [](QChar character) { return character != u'\n'; }) - text.rbegin();
}

} // namespace

TextPutter::TextPutter(Container* clip) : target(clip), txt(Obj::findThisClass<TextField>(clip)) {}

void TextPutter::OnButton(TextField* textField, const OptionalText& text, const ButtonTextOptions& options)
{
    TextField& field = *textField;
    field.setMultiline(false);
    field.setWordWrap(false);
    const double designedWidth = field.width();
    field.setScale(1);
    field.setWidth(designedWidth);
    field.setPosition({0, 0});
    removePictures(field);

    const auto write = [&](const OptionalText& line) {
        if (options.arabic)
            field.setText(UnicodeStatic::convert(line, options.useCash, options.arabicNumber));
        else
            field.setText(options.arabicNumber ? UnicodeStatic::arabicNumber(line) : line.value_or(QString()));
    };
    QString shown = text.value_or(QString());
    write(shown);
    if (field.textWidth() > std::max(0.0, designedWidth - leastLineMargin)) {
        if (options.splitTheExtraText) {
            shown = StringFunctions::shorten(shown, toInt32(designedWidth / field.textWidth() * double(shown.size())));
            write(shown);
        }
        // A name of thousands of letters would shrink to nothing: it is cut to what can still be read.
        const double widest = designedWidth * field.defaultTextFormat().size / leastShrunkSize - shrunkLineMargin;
        for (int tries = 0; field.textWidth() > widest && tries < 8; ++tries) {
            const auto fits = qsizetype(double(shown.size()) * std::max(0.0, widest) / field.textWidth());
            shown = StringFunctions::cut(shown, std::min(fits, shown.size() - 1));
            write(shown);
        }
        shrinkToFit(field);
    }
    noteMeasures(field);
    if (options.replaceWithBitmap)
        replaceWithPicture(field, resolutionOf(options.captureResolution));
}

double TextPutter::onTextArea(TextField* textField, const OptionalText& text, const TextAreaOptions& options)
{
    TextField& field = *textField;
    lastInfo_realTextHeight = 0;
    QString content = text.value_or(QString());
    if (options.convertSerevHTML) {
        content = Unicode::htmlCorrect(content, options.linksColor, !options.replaceWithBitmap,
                                       field.defaultTextFormat().size);
    }
    if (options.generateLinksForURLs)
        content = StringFunctions::generateLinks(content, options.linksColor);

    removePictures(field);
    if (options.arabic) {
        const QColor color = field.textColor();
        UnicodeStatic::htmlText(&field, content, options.useCash, true, options.align);
        if (!namesColor(content))
            field.setTextColor(color);
    } else {
        field.setText(content);
    }

    lastInfo_realTextHeight = field.line(0).height() * double(field.numLines() - trailingLineBreaks(field.text()));
    noteMeasures(field);
    field.setHeight(field.textHeight() + areaSlack);
    if (options.replaceWithBitmap || options.VerticalAlign_verticalHeight != 0)
        replaceWithStrips(field, options);
    return field.textWidth();
}

void TextPutter::onStaticArea(TextField* textField, const OptionalText& text, const StaticAreaOptions& options)
{
    TextField& field = *textField;
    removePictures(field);
    if (options.arabic)
        UnicodeStatic::htmlText(&field, text, options.useCash, false, options.justify);
    else
        field.setText(text.value_or(QString()));
    noteMeasures(field);
    if (options.replaceWithBitmap)
        replaceWithPicture(field, resolutionOf(options.captureResolution));
}

} // namespace orvanta
