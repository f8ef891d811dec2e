#include "content/Contents.h"

#include "content/Language.h"
#include "content/Xml.h"
#include "platform/device/Log.h"

namespace orvanta {

namespace {

std::vector<SharedPage> pages;
Stage* languageStage = nullptr;
/// The pages file holds a `debug` element, and is then read again at every lookup.
bool rereadsFile = false;
bool ready = false;
bool announced = false;

auto findPage(const QString& id)
{
    return std::ranges::find(pages, id, &PageData::id);
}

void readFiles()
{
    if (Contents::langEnabled)
        Contents::lang->setUp(Contents::langFile, Contents::autoLangUpdate ? languageStage : nullptr);

    const QDomDocument document = Xml::loadDataFile(Contents::dataFile);
    const QDomElement root = document.documentElement();
    rereadsFile = !root.firstChildElement("debug").isNull();
    pages.clear();
    for (const QDomElement& page : Xml::children(root, "page"))
        pages.push_back(std::make_shared<PageData>(page));
    ready = true;
}

void translate(QString& text)
{
    text = Contents::lang->t[text].value_or(text);
}

void translate(PageData& page)
{
    for (QString* text : {&page.musicURL, &page.imageTarget, &page.title, &page.content})
        translate(*text);
    for (const Links* links : {&page.links1, &page.links2}) {
        for (const SharedLink& link : *links) {
            translate(link->name);
            translate(link->id);
        }
    }
    for (const auto& image : page.images)
        translate(image->text);
}

} // namespace

ContentEventDispatcher& Contents::eventDispatcher()
{
    static ContentEventDispatcher dispatcher;
    return dispatcher;
}

void Contents::setUp(const Callback<>& OnLoaded, bool supportsMultiLanguage,
                     bool autoConvertFontsAndContentTextsByLanguage, Stage* stage, bool loadConfigFile)
{
    config = std::make_shared<Config>();
    if (loadConfigFile)
        config->load(configFile);

    lang = make<Language>();
    langEnabled = supportsMultiLanguage;
    autoLangUpdate = supportsMultiLanguage && autoConvertFontsAndContentTextsByLanguage;
    languageStage = stage;
    readFiles();

    OnLoaded();
    if (!std::exchange(announced, true))
        eventDispatcher().dispatch(ContentsEvent());
}

bool Contents::isReady()
{
    return ready;
}

SharedPage Contents::getPage(const QString& pageID, bool dontUseLanguage)
{
    if (rereadsFile) {
        trace("Warning: the pages file is in debug mode and is read again at every lookup");
        readFiles();
    }
    const auto stored = findPage(pageID);
    SharedPage page = stored == pages.end() ? std::make_shared<PageData>() : (*stored)->clone();
    if (autoLangUpdate && !dontUseLanguage)
        translate(*page);
    return page;
}

void Contents::addSinglePageData(const SharedPage& pageData)
{
    if (const auto stored = findPage(pageData->id); stored != pages.end())
        pages.erase(stored);
    pages.push_back(pageData);
}

void Contents::addMoreData(const QString& pagesXml)
{
    const QDomDocument document = Xml::parse("<pages>" + pagesXml + "</pages>", "The text of added pages");
    for (const QDomElement& page : Xml::children(document.documentElement(), "page"))
        addSinglePageData(std::make_shared<PageData>(page));
}

QString Contents::exportAll()
{
    QString text;
    for (const SharedPage& page : pages)
        text += page->exportXml() + u'\n';
    return text;
}

bool Contents::hasThisLanguage(const QString& languageID)
{
    return langEnabled && lang->hasThisLangID(languageID);
}

void Contents::changeLanguage(const QString& languageID)
{
    if (!langEnabled)
        throw std::logic_error("Lanuage is not enabled yet.");
    lang->changeLanguage(languageID);
}

} // namespace orvanta
