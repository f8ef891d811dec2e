#pragma once

#include "content/PageData.h"
#include "platform/events/Event.h"

namespace orvanta {

class AppEventContent;

/// A request for a page, or one of the shell's own announcements. Bubbles.
class AppEvent : public Event {
public:
    static constexpr EventType PAGE_CHANGES = "PAGE_CHANGES";
    static constexpr EventType APP_STARTS = "APP_STARTS";
    static constexpr EventType HOME_IS_READY = "HOME_IS_READY";
    static constexpr EventType MAIN_ANIM_IS_READY = "MAIN_ANIM_IS_READY";

    /// The page type and the id of the home state.
    static inline const QString home = "home";
    /// The page type of a request to create the page on screen again.
    static inline const QString refresh = "ReffreshCurrentPage";

    /// Without a page id, the page type serves as one.
    explicit AppEvent(const QString& pageType = home, EventType type = PAGE_CHANGES, const QString& pageID = id_not_set,
                      bool reload = false);

    /// A plain AppEvent, whatever this one is.
    AppEvent clone() const { return AppEvent(myType, type(), myID, reload); }
    /// A copy of the same class, to store beyond the dispatch. It shares the link and the page.
    virtual std::shared_ptr<AppEvent> keep() const { return std::make_shared<AppEvent>(*this); }
    /// Null for a request that was not built from a link.
    const AppEventContent* asContent() const;

    static AppEventContent refreshEvent();
    static bool isRefereshEvent(const AppEvent& event) { return event.myID == id_not_set || event.myType == refresh; }

    /// The name of the page's class, `home` or `refresh`.
    QString myType;
    QString myID;
    /// Creates the page again even when it is the one on screen.
    bool reload;

private:
    static inline const QString id_not_set = "id_not_set";
};

/// The request for the page that a link names. Dispatch it from any object on the stage.
class AppEventContent : public AppEvent {
public:
    /// Without a link it is an empty request that stays out of the history.
    explicit AppEventContent(const SharedLink& link = nullptr, bool skipHistory = false, bool reload = false);
    explicit AppEventContent(const LinkData& link, bool skipHistory = false, bool reload = false)
        : AppEventContent(std::make_shared<LinkData>(link), skipHistory, reload)
    {
    }

    std::shared_ptr<AppEvent> keep() const override { return std::make_shared<AppEventContent>(*this); }

    /// The id of currentLink; "home" until there is one.
    static QString currentPage();
    /// The same as History's.
    static bool backAvailable();
    static AppEventContent lastPage();

    /// The link of the request that was built last.
    static inline SharedLink currentLink;
    /// Copies, made when the request was; never null.
    SharedLink linkData;
    SharedPage pageData;
    bool SkipHistory;
};

} // namespace orvanta
