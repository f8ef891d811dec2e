#pragma once

#include "content/DisplayPageInterface.h"
#include "content/MenuEvent.h"
#include "platform/display/Clip.h"

namespace orvanta {

/// The base of pages. A page lies at the top left corner of the page area, whose size is Constants::pagesSize().
class PageContentBaseClass : public Clip, public DisplayPageInterface {
public:
    void setUp(const SharedPage&) override {}

protected:
    /// Listens from here, so that a page's init() need not call its base.
    void beforeChildren() override { on(MenuEvent::MENU_READY, this, &PageContentBaseClass::menuIsReady); }
    /// Called after setUp(), whenever a top bar of the page's own menu type is announced.
    virtual void menuIsReady(MenuEvent&) {}
};

} // namespace orvanta
