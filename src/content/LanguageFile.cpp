#include "content/LanguageFile.h"

#include "content/Xml.h"

namespace orvanta {

namespace {

QDomElement childNamed(const QDomElement& parent, const QString& name)
{
    return name.isEmpty() ? QDomElement() : parent.firstChildElement(name);
}

bool matches(const QDomElement& font, const TextFormat& format)
{
    return font.attribute("name").toLower() == format.font.toLower() &&
           font.attribute("bold") == (format.bold ? "true" : "false");
}

} // namespace

LanguageFile::LanguageFile(const QString& relativePath) : document_(Xml::loadDataFile(relativePath)) {}

QString LanguageFile::currentLanguage() const
{
    return Xml::text(section("currentlang"));
}

void LanguageFile::setCurrentLanguage(const QString& language)
{
    QDomElement element = document_.createElement("currentlang");
    element.appendChild(document_.createTextNode(language));
    QDomElement root = document_.documentElement();
    root.removeChild(section("currentlang"));
    root.appendChild(element);
}

QHash<QString, QString> LanguageFile::texts(const QString& language) const
{
    QHash<QString, QString> table;
    for (const QDomElement& key : Xml::children(section("texts")))
        table.insert(key.tagName(), Xml::childText(key, language));
    return table;
}

QDomElement LanguageFile::info(const QString& language) const
{
    return childNamed(section("language_info"), language);
}

bool LanguageFile::showFrame(Clip& clip, const QString& language) const
{
    const QDomElement frames = childNamed(section("movieclips"), clip.name());
    if (frames.isNull())
        return false;
    clip.gotoAndStop(toInt32(textToNumber(Xml::childText(frames, language))));
    return true;
}

TextFormat LanguageFile::switched(const TextFormat& format, const QString& language, bool isArabic,
                                  Boldness boldness) const
{
    TextFormat result = format;
    for (const QDomElement& font : Xml::children(section("fonts_switch"), "font")) {
        const QDomElement rule = childNamed(font, language);
        if (!matches(rule.firstChildElement("from"), format))
            continue;
        if (format.align == (isArabic ? TextAlign::Left : TextAlign::Right))
            result.align = isArabic ? TextAlign::Right : TextAlign::Left;
        const QDomElement to = rule.firstChildElement("to");
        result.font = to.attribute("name");
        result.bold = to.attribute("bold") == "true" || (boldness == Boldness::OnlyAdded && result.bold);
    }
    return result;
}

bool AdaptedItems::contains(const DisplayObject* item) const
{
    return std::ranges::find(items_, item, &Weak<DisplayObject>::get) != items_.end();
}

void AdaptedItems::add(DisplayObject* item)
{
    std::erase_if(items_, [](const auto& kept) { return !kept; });
    items_.emplace_back(item);
}

} // namespace orvanta
