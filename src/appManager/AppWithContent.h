#pragma once

#include "appManager/App.h"
#include "content/PageControllEvent.h"
#include "controls/popForm/PopMenuEvent.h"
#include "platform/events/Clock.h"

namespace orvanta {

struct ShellOptions {
    bool supportsMultiLanguage = false;
    bool autoLanguageConvertEnabled = true;
    /// Pages make their transitions with their own frames.
    bool animagePageContents = false;
    bool autoChangeMusics = false;
    bool skipAllAnimations = false;
    /// The shell sets screen adaptation up itself.
    bool manageStageManager = false;
    bool loadConfig = false;
    bool addVersionControll = true;
};

/// The shell with the data files, the history, the hold that a page can put on page changes, and the update check.
/// Its construction throws when a data file or the application's descriptor is unfit.
class AppWithContent : public App {
public:
    explicit AppWithContent(const ShellOptions& options = {});

    /// The home page's content box, or else the design area, grown as the screen is.
    static QRectF contentRect();
    /// A page on the stage holds page changes.
    static bool permitionRequiredToChangePage();

protected:
    void init() override;
    bool managePages(AppEvent& request) override;
    /// An open drawer takes the back key as a pop-up does: it closes, and the page stays.
    void controllBackButton(KeyboardEvent& key) override;

    /// Runs once the contents are read.
    virtual void startApp();
    /// Whether an outdated version is blocked, given the update document's hint and store address.
    virtual bool isExpired(const QString&, const QString&) { return true; }
    /// Stops the application at its intro, says why and offers the download. It stands until a check finds this
    /// version current again; while it stands, the check is made again every minute.
    void blockOutdatedVersion();
    virtual void activateStageManager(double debugWidth = 0, double debugHeight = 0, bool listenToRotation = true);

    /// Ends the hold, if any, and drops the held request.
    void endHold() { hold_ = {}; }

private:
    struct Hold {
        PageControllEvent::Receiver preventorFunction;
        Weak<DisplayObject> preventorPage;
        std::shared_ptr<AppEvent> preventedEvent;
        /// The request is a step back, whose entry was put back on the history.
        bool prventedPageWasLastPage = false;
    };

    void adaptToScreen();
    void registerHold(PageControllEvent& event);
    void holdRequest(AppEvent& request);
    void releaseHold();
    void checkVersion();
    void askForUpdate();
    void takeUpdateAnswer(const PopMenuEvent& answer);
    void liftUpdateGate();

    static inline Weak<AppWithContent> ME;
    static inline QRectF _contentRect;

    ShellOptions options_;
    bool activeVersionControll;
    Hold hold_;
    bool outdated_ = false;
    Timer recheck_;
};

} // namespace orvanta
