#pragma once

#include "platform/values/Value.h"

namespace orvanta {

class DisplayObject;

/// The interface texts, in the language that the file names.
class Lang {
public:
    /// From the application folder; throws DataFileError.
    static void load(const QString& relativePath = "Data/language.xml");

    /// Asking a loaded file for a key that it lacks is a fault of the program, and is warned of.
    static QString t(const QString& key);
    static OptionalText find(const QString& key);
    /// True for any language but "en".
    static bool isArabic();

    /// Adapts a clip's frame or a text field's font to the language, once.
    static void MangeItem(DisplayObject* item);
};

} // namespace orvanta
