#pragma once

#include "content/Config.h"
#include "content/PageData.h"
#include "platform/events/EventDispatcher.h"

namespace orvanta {

class Language;
class Stage;

class ContentsEvent : public Event {
public:
    static constexpr EventType CONTENT_READY_EVENT = "contentsAreReady";

    explicit ContentsEvent(EventType type = CONTENT_READY_EVENT) : Event(type) {}
};

class ContentEventDispatcher : public EventDispatcher {};

/// The registry of pages, read from the pages file and extended at run time, and the configuration.
class Contents {
public:
    static inline const QString homeID = "home";
    /// The sound ids of the two music channels, and one kept for effects.
    static constexpr quint32 id_music = 1001;
    static constexpr quint32 id_music2 = 1004;
    static constexpr quint32 id_soundEffects = 1002;
    static inline const QString dataFile = "Data/data.xml";
    static inline const QString configFile = "Data/config.xml";
    static inline QString langFile = "Data/language.xml";

    /// Both are made by setUp().
    static inline std::shared_ptr<Config> config;
    static inline std::shared_ptr<Language> lang;
    static inline bool langEnabled = false;
    /// The texts of pages, and the fonts on the stage, follow the language.
    static inline bool autoLangUpdate = false;

    /// Announces the first load with a ContentsEvent.
    static ContentEventDispatcher& eventDispatcher();

    /// Reads the files and calls back before it returns. Throws DataFileError.
    static void setUp(const Callback<>& OnLoaded = {}, bool supportsMultiLanguage = false,
                      bool autoConvertFontsAndContentTextsByLanguage = true, Stage* stage = nullptr,
                      bool loadConfigFile = false);
    static bool isReady();

    /// A copy that the caller may change; an empty page when there is none of that id.
    static SharedPage getPage(const QString& pageID, bool dontUseLanguage = false);
    /// Stores the record itself, in place of any page of the same id.
    static void addSinglePageData(const SharedPage& pageData);
    /// The same for each `page` element of a text. Throws DataFileError.
    static void addMoreData(const QString& pagesXml);

    static SharedLink homeLink() { return std::make_shared<LinkData>(homeID, 0); }
    static SharedPage homePage() { return getPage(homeID); }
    /// Every page as XML, one to a line.
    static QString exportAll();

    static bool hasThisLanguage(const QString& languageID);
    /// Throws std::logic_error while multi-language is off.
    static void changeLanguage(const QString& languageID);
};

} // namespace orvanta
