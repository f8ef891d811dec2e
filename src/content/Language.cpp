#include "content/Language.h"

#include "platform/device/Log.h"
#include "platform/display/Stage.h"
#include "platform/storage/LocalStore.h"
#include "platform/text/TextField.h"
#include "text/FarsiInputCorrection.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

std::vector<std::shared_ptr<TextManager>> formatKeepers;

LocalStore& savedLanguage()
{
    return LocalStore::open("lastSavedLanguage");
}

bool isSet(const QString& attribute)
{
    return !attribute.isEmpty() && attribute != "0";
}

} // namespace

TextManager::TextManager(TextField& field) : field_(&field), format_(field.defaultTextFormat())
{
    field.on(Event::REMOVED_FROM_STAGE, this, [this] { field_ = nullptr; });
}

std::shared_ptr<TextManager> TextManager::addThis(TextField& field)
{
    std::erase_if(formatKeepers, [](const auto& keeper) { return !keeper->field_; });
    const auto kept = std::ranges::find_if(formatKeepers, [&](const auto& keeper) { return keeper->field_ == &field; });
    return kept != formatKeepers.end() ? *kept : formatKeepers.emplace_back(make<TextManager>(field));
}

void Language::setUp(const QString& relativePath, Stage* stage)
{
    file_ = LanguageFile(relativePath);
    stage_ = stage;
    // Listening comes first, so that what is on the stage already is adapted too.
    if (stage)
        stage->on(Event::ADDED, this, &Language::adaptAdded, {.priority = 1});
    else
        trace("The language has no stage, so nothing is adapted automatically");
    changeLanguage(savedLanguage().get("lang").toOptionalText().value_or(file_.currentLanguage()));
    langDispatcher.dispatch(IM_READY_EVENT);
}

void Language::changeLanguage(const QString& languageID)
{
    adapted_.clear();
    id_ = languageID;
    file_.setCurrentLanguage(id_);
    savedLanguage().set("lang", id_);
    savedLanguage().flush();

    const QHash<QString, QString> texts = file_.texts(id_);
    for (const auto& [key, text] : texts.asKeyValueRange())
        t.saveValue(key, text);
    isArabic_ = isSet(file_.info(id_).attribute("arabic"));
    rtl_ = isSet(file_.info(id_).attribute("rtl"));

    if (stage_) {
        UnicodeStatic::deactiveConvertor = !isArabic_;
        FarsiInputCorrection::preventConvertor = !isArabic_;
        FarsiInputCorrection::detectArabic = isArabic_;
        manageAll(*stage_);
    }
}

void Language::manageAll(Container& container)
{
    for (const auto& child : Container::Children(container.children())) {
        if (dynamic_cast<Clip*>(child.get()) || dynamic_cast<TextField*>(child.get())) {
            const DisplayObject* outer = std::exchange(announcing_, child.get());
            child->dispatch(Event::ADDED, true);
            announcing_ = outer;
        }
        if (auto* inner = dynamic_cast<Container*>(child.get()))
            manageAll(*inner);
    }
}

void Language::MangeItem(DisplayObject* item)
{
    if (adapted_.contains(item))
        return;
    if (auto* clip = dynamic_cast<Clip*>(item)) {
        if (file_.showFrame(*clip, id_))
            adapted_.add(clip);
        if (clip != announcing_)
            manageAll(*clip);
    } else if (auto* field = dynamic_cast<TextField*>(item); field && file_.switchesFonts()) {
        adapt(*field);
    }
}

void Language::adapt(TextField& field)
{
    const TextFormat format =
        file_.switched(TextManager::addThis(field)->format(), id_, isArabic_, LanguageFile::Boldness::AsGiven);
    adapted_.add(&field);
    field.setDefaultTextFormat(format);
    field.restyle([&](TextFormat& run) { run = format; });
    field.dispatch(EVENT_TEXT_RESIZED);
}

} // namespace orvanta
