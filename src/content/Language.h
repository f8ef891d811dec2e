#pragma once

#include "content/LanguageFile.h"
#include "platform/values/Value.h"

namespace orvanta {

class TextField;

/// An open table from key to text.
class SmartObject {
public:
    void saveValue(const QString& key, const QString& text) { texts_.insert(key, text); }
    OptionalText operator[](const QString& key) const
    {
        return texts_.contains(key) ? texts_.value(key) : OptionalText();
    }

private:
    QHash<QString, QString> texts_;
};

/// Keeps the default format that a text field had when first seen, until the field leaves the stage.
class TextManager : public Object {
public:
    static std::shared_ptr<TextManager> addThis(TextField& field);

    explicit TextManager(TextField& field);
    TextFormat format() const { return format_; }

private:
    Weak<TextField> field_;
    TextFormat format_;
};

/// Switches the whole interface between the languages of the interface-text file, and remembers the choice.
/// Contents sets it up only for an application that asks for several languages; otherwise texts come from Lang.
class Language : public Object {
public:
    /// On langDispatcher, once set up.
    static constexpr EventType IM_READY_EVENT = "IM_READY_EVENT";
    /// On a text field, once it has been adapted.
    static constexpr EventType EVENT_TEXT_RESIZED = "EVENT_TEXT_RESIZED";

    /// With a stage, whatever is added to it is adapted. Throws DataFileError.
    void setUp(const QString& relativePath = "language.xml", Stage* stage = nullptr);
    void changeLanguage(const QString& languageID);
    bool hasThisLangID(const QString& languageID) const { return !file_.info(languageID).isNull(); }

    /// Announces every clip and text field in the container as added, which gets it adapted.
    void manageAll(Container& container);
    /// Adapts a clip or a text field, once for each language.
    void MangeItem(DisplayObject* item);

    const QString& id() const { return id_; }
    bool isArabic() const { return isArabic_; }
    bool rtl() const { return rtl_; }

    SmartObject t;
    EventDispatcher langDispatcher;

private:
    void adaptAdded(Event& added) { MangeItem(added.targetAs<DisplayObject>()); }
    void adapt(TextField& field);

    LanguageFile file_;
    QString id_;
    Stage* stage_ = nullptr;
    AdaptedItems adapted_;
    bool isArabic_ = false;
    bool rtl_ = false;
    /// The object that manageAll() is announcing, whose descendants it will reach anyway.
    const DisplayObject* announcing_ = nullptr;
};

} // namespace orvanta
