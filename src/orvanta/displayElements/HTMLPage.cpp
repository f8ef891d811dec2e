/*
 * Lays a web view over the page and keeps it in place on every frame tick, until the page leaves
 * the stage.
 */
#include "orvanta/displayElements/HTMLPage.h"

#include "base/Constants.h"
#include "base/Obj.h"
#include "platform/views/WebView.h"

namespace orvanta {

void HTMLPage::init()
{
    removeAllChildren();
    on(Event::REMOVED_FROM_STAGE, this, &HTMLPage::closeView);
}

void HTMLPage::setUp(const SharedPage& pageData)
{
    // init() has emptied the clip, so this fill gives it its bounds.
    graphics().fillRect(Constants::pagesSize(), Qt::transparent);
    view_ = make<WebView>();
    placeView();
    view_->setAttached(true);
    on(Event::ENTER_FRAME, this, &HTMLPage::placeView);
    view_->loadURL(Constants::http + Constants::IP + Constants::port + pageData->content);
}

void HTMLPage::placeView()
{
    view_->placeOver(*this);
    // The view would lie above the drawer and the pop-ups.
    view_->setVisible(Obj::isAccesibleByMouse(this));
}

void HTMLPage::closeView()
{
    // placeView() uses the view unchecked, so it must not run once the view is gone.
    off(Event::ENTER_FRAME, this);
    view_.reset();
}

} // namespace orvanta
