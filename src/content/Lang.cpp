#include "content/Lang.h"

#include "base/DevicePrefrence.h"
#include "content/LanguageFile.h"
#include "platform/text/TextField.h"

#include <QDebug>

namespace orvanta {

namespace {

constexpr double phoneExtraFontSize = 6;
constexpr double phoneExtraFieldHeight = 5;

struct State {
    LanguageFile file;
    QString language;
    QHash<QString, QString> texts;
    AdaptedItems adapted;
};

State& state()
{
    static State instance;
    return instance;
}

void adapt(TextField& field)
{
    TextFormat format = field.textFormat();
    if (!DevicePrefrence::isTablet()) {
        format.size += phoneExtraFontSize;
        field.setHeight(field.height() + phoneExtraFieldHeight);
    }
    format = state().file.switched(format, state().language, Lang::isArabic(), LanguageFile::Boldness::OnlyAdded);
    field.setDefaultTextFormat(format);
    field.restyle([&](TextFormat& run) { run = format; });
}

} // namespace

void Lang::load(const QString& relativePath)
{
    State& lang = state();
    lang.file = LanguageFile(relativePath);
    lang.language = lang.file.currentLanguage();
    lang.texts = lang.file.texts(lang.language);
}

QString Lang::t(const QString& key)
{
    const OptionalText text = find(key);
    if (!text && !state().texts.isEmpty())
        qWarning() << "There is no interface text" << key;
    return text.value_or(QString());
}

OptionalText Lang::find(const QString& key)
{
    const auto text = state().texts.constFind(key);
    return text == state().texts.cend() ? OptionalText() : *text;
}

bool Lang::isArabic()
{
    return state().language != "en";
}

void Lang::MangeItem(DisplayObject* item)
{
    State& lang = state();
    if (lang.adapted.contains(item))
        return;
    if (auto* field = dynamic_cast<TextField*>(item)) {
        adapt(*field);
        lang.adapted.add(item);
    } else if (auto* clip = dynamic_cast<Clip*>(item); clip && lang.file.showFrame(*clip, lang.language)) {
        lang.adapted.add(item);
    }
}

} // namespace orvanta
