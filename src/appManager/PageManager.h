#pragma once

#include "appManager/ContentContainer.h"

namespace orvanta {

class ScrollZK;

/// Creates the page of a request and tells it of its top bar.
class PageContainer : public ContentContainer {
public:
    void setUp(const AppEvent* request = nullptr) override;
    Clip* currentPage() const { return content(); }

protected:
    void init() override;

private:
    void addScroller(const PageData& page);
    void introduceMenu();

    Weak<ScrollZK> scrollerMC;
    /// The class of bar that the page has asked for, and the bar that it knows of.
    QString menuType_;
    Weak<DisplayObject> knownMenu_;
};

/// Takes the old page out and brings the new one in, one frame a tick.
class PageManager : public ContentManager {
public:
    /// From now on a page that has frames of its own makes its own transitions.
    static void activatePageAnimation() { animateInternalPages = true; }

    /// The transition starts on the next tick.
    void setUp(const AppEvent& request);
    /// The page of the last request has not been created yet. Always true in the home state.
    bool changeIsDue() const;
    Clip* currentPage() const { return pageContainer->currentPage(); }

protected:
    void init() override;

private:
    void step();
    void followRequests();

    static inline bool animateInternalPages = false;

    PageContainer* pageContainer = nullptr;
    std::shared_ptr<AppEvent> myCurrentEvent = std::make_shared<AppEvent>();
    std::shared_ptr<AppEvent> toEvent = myCurrentEvent;
};

} // namespace orvanta
