#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextField.h"
#include "platform/values/Value.h"

namespace orvanta {

/// In all three: `arabic` shapes the text, `replaceWithBitmap` shows a picture of the field in its place, `useCash`
/// goes through the shaping cache, and a `captureResolution` of 0 is the default one.
struct ButtonTextOptions {
    bool arabic = false;
    bool replaceWithBitmap = false;
    bool useCash = false;
    /// Makes ASCII digits Persian.
    bool arabicNumber = false;
    double captureResolution = 0;
    /// Shortens a text that is too wide before shrinking it.
    bool splitTheExtraText = false;
};

struct TextAreaOptions {
    bool arabic = false;
    bool replaceWithBitmap = false;
    bool useCash = false;
    double captureResolution = 0;
    /// Justifies the lines.
    bool align = true;
    /// The text is the server's rich text.
    bool convertSerevHTML = false;
    std::optional<QColor> linksColor = {};
    bool generateLinksForURLs = false;
    /// Unless 0, a picture of the text is centred in a box of this height.
    double VerticalAlign_verticalHeight = 0;
};

struct StaticAreaOptions {
    bool arabic = false;
    bool replaceWithBitmap = false;
    bool useCash = false;
    double captureResolution = 0;
    bool justify = true;
};

/// Writes logical text into a designed field, which should stand alone in a clip of its own.
class TextPutter {
public:
    /// The measures of the last text placed.
    static inline int lastInfo_numLines = 0;
    static inline double lastInfo_textWidth = 0;
    static inline double lastInfo_textHeidth = 0;
    /// Of onTextArea() only: the height without the empty lines at the end.
    static inline double lastInfo_realTextHeight = 0;
    static inline double defaultResolution = 2;

    /// One line, shrunk to fit. Moves the field to its parent's origin.
    static void OnButton(TextField* textField, const OptionalText& text, const ButtonTextOptions& options = {});
    /// A block that grows with its text; with `arabic` the text is markup. Gives the text's width.
    static double onTextArea(TextField* textField, const OptionalText& text, const TextAreaOptions& options = {});
    /// A block that keeps its designed height.
    static void onStaticArea(TextField* textField, const OptionalText& text, const StaticAreaOptions& options = {});

    explicit TextPutter(Container* clip);

    Container* target;
    /// The clip's first text field, or null.
    TextField* txt;
};

} // namespace orvanta
