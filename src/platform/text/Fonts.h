#pragma once

#include "platform/text/RichText.h"

#include <QFont>
#include <QPainterPath>
#include <QRawFont>

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace orvanta {

/// One embedded font file, read when it is first used.
class FontFile {
public:
    explicit FontFile(QString resource) : resource_(std::move(resource)) {}

    const QRawFont& atSize(double pixelSize);
    /// At a size of `measuringSize`.
    const QRawFont& forMeasuring();

    static constexpr double measuringSize = 1000;

private:
    QString resource_;
    std::optional<QRawFont> measuring_;
    std::map<double, QRawFont> sized_;
};

struct Glyph {
    /// Null for a character that takes no room and is not drawn.
    FontFile* file = nullptr;
    quint32 index = 0;
    /// As a share of the font size, like the face's ascent and descent.
    float advance = -1;
    /// What it covers, from its origin on the baseline and in the same measure.
    QRectF ink = {};
};

/// One glyph for each character, with no shaping and no reordering.
class FontFace {
public:
    static FontFace& of(const TextFormat& format);

    FontFace(FontFile& persian, FontFile& latin, bool prefersPersian);

    const Glyph& glyph(char16_t character);
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }

private:
    Glyph lookUp(char16_t character) const;

    FontFile& persian_;
    FontFile& latin_;
    bool prefersPersian_;
    double ascent_;
    double descent_;
    /// By the high byte of the character, then by the low one.
    std::array<std::unique_ptr<std::array<Glyph, 256>>, 256> pages_;
};

/// The same faces for text that Qt lays out itself: labels and native editors.
QFont qtFontFor(const TextFormat& format, double scale = 1);

/// Starts reading the system's font configuration on a thread of its own. Every font engine consults it as it is
/// made, and the first one, on the main thread, would otherwise read it itself, which takes longer than anything else
/// before the first frame. Fonts made from then on wait for it. For the main thread, before any font is made.
void readFontConfigurationInBackground();

/// Has Qt's font database ready for the first label: it registers the faces, reads the system's fonts and finds the
/// fallbacks of each face, which a label would otherwise do as it is first drawn. Safe on any thread, once Qt's
/// application object exists.
void prepareQtFonts();

/// The characters that are drawn for the text. A Persian face shows ASCII digits as Persian ones, but for those of a
/// Latin word (a file name, an address, a code: "chart_Q3-2025.png", "lib32", "v2.1") and of a paragraph that reads
/// left to right as a whole, which stay as they are written.
QString shownDigits(const RichText& text);
/// The same for a text of one format.
QString shownDigits(const QString& text, const TextFormat& format);

/// The outline of an icon in a square of side 1; empty when there is no icon of that name.
QPainterPath iconOutline(const QString& name);

} // namespace orvanta
