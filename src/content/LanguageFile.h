#pragma once

#include "platform/display/Clip.h"
#include "platform/text/TextFormat.h"

#include <QDomDocument>
#include <QHash>

namespace orvanta {

/// The interface-text file: texts, font switches and clip frames, each by language id.
class LanguageFile {
public:
    LanguageFile() = default;
    /// From the application folder; throws DataFileError.
    explicit LanguageFile(const QString& relativePath);

    QString currentLanguage() const;
    void setCurrentLanguage(const QString& language);
    /// A key without a text in the language has the empty text.
    QHash<QString, QString> texts(const QString& language) const;
    /// Null for a language that the file does not describe.
    QDomElement info(const QString& language) const;

    /// Sends the clip to the frame that the file gives its name; false when it gives none.
    bool showFrame(Clip& clip, const QString& language) const;

    enum class Boldness { AsGiven, OnlyAdded };
    bool switchesFonts() const { return !section("fonts_switch").isNull(); }
    /// The format after every font switch that matches it.
    TextFormat switched(const TextFormat& format, const QString& language, bool isArabic, Boldness boldness) const;

private:
    QDomElement section(const QString& name) const { return document_.documentElement().firstChildElement(name); }

    QDomDocument document_;
};

/// The display objects that have been adapted to the language.
class AdaptedItems {
public:
    bool contains(const DisplayObject* item) const;
    void add(DisplayObject* item);
    void clear() { items_.clear(); }

private:
    std::vector<Weak<DisplayObject>> items_;
};

} // namespace orvanta
