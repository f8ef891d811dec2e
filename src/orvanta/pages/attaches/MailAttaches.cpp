/*
 * Loads a letter's attachments and shows them as rows, as an empty-list hint or as a failure text.
 * In the tab, becoming visible runs load(); the reply passes through takeList() into
 * AttachManager, and refresh() builds the rows from there. A finished upload starts the same round
 * again. The compose pop-up enters at refresh() and skips the request.
 */
#include "orvanta/pages/attaches/MailAttaches.h"

#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/displayPages/DynamicLinks.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/attaches/AttachManager.h"
#include "service/webService/WebEvent.h"
#include "service/webService/webCallers/LetterRequests.h"
#include "text/TextPutter.h"

namespace orvanta {

void MailAttaches::init()
{
    banner_ = &part<Clip>("banner_mc");
    hint_ = &part<Clip>("hint_txt");
    addButton_ = &part<Clip>("add_mc");
    preLoader_ = &part<Clip>("preLoader_mc");
    list_ = &part<DynamicLinks>("list_mc");
    list_->myDeltaY = 0;

    say(Lang::t("no_attach_created"));
    hint_->setVisible(false);
    addButton_->setVisible(false);
    Obj::setButton(addButton_, {this, &MailAttaches::addFile});
    if (!isTab_) {
        removeChild(addButton_);
        removeChild(banner_);
        // With the banner gone, the list moves up by its height: from 80 to 20 for a banner of 60.
        list_->setY(list_->y() - banner_->height());
    }

    request_ = make<GetLetterAttach>();
    request_->on(Event::COMPLETE, this, &MailAttaches::takeList);
    request_->on(WebEvent::FAILED, this, &MailAttaches::failed);
    on(Event::REMOVED_FROM_STAGE, this, [this] { request_->cansel(); });
}

void MailAttaches::setUp(const QRectF& area)
{
    if (area.width() < 0)
        return;
    // Counted from this clip's own top: an area 800 high with y() at 120 leaves 680, and a list at
    // 60 then gets 620.
    areaHeight_ = area.height() - y();
    addButton_->setX(area.width());
    banner_->setWidth(area.width());
    list_->setX(area.x());
    list_->setWidth(area.width());
    list_->setHeight(areaHeight_ - list_->y());
    preLoader_->setPosition({area.width() / 2, areaHeight_ / 2});
    hint_->setPosition({(area.width() - hint_->width()) / 2, (areaHeight_ - hint_->height()) / 2});
}

// Hiding cancels a running load, whose late reply could otherwise replace the list that
// AttachManager holds by then. The test of request_ covers a call before init(), when it is still
// null.
void MailAttaches::setVisible(bool visible)
{
    Clip::setVisible(visible);
    if (visible && isTab_)
        load();
    else if (request_)
        request_->cansel();
}

void MailAttaches::load()
{
    list_->setVisible(false);
    hint_->setVisible(false);
    addButton_->setVisible(false);
    preLoader_->setVisible(true);
    request_->load(letterCode_);
}

void MailAttaches::takeList()
{
    // Stored first, because refresh() takes its rows from AttachManager and not from the request.
    AttachManager::setNewAttachList(request_->data, letterCode_);
    refresh();
}

void MailAttaches::failed(WebEvent& failure)
{
    preLoader_->setVisible(false);
    list_->setVisible(false);
    say(wordsFor(failure));
    hint_->setVisible(true);
    // Said here; only a login problem still goes to the session.
    failure.preventDefault();
    // The retry bypasses load(), so the failure text stays in view while it runs.
    if (failure.failure == Failure::connection && isTab_ && visible())
        request_->reLoad();
}

void MailAttaches::say(const QString& hint)
{
    TextPutter::OnButton(&hint_->part<TextField>("hint_txt"), hint, {.arabic = true, .replaceWithBitmap = true});
}

void MailAttaches::refresh()
{
    preLoader_->setVisible(false);
    addButton_->setVisible(true);
    list_->setVisible(true);
    list_->setUp(AttachManager::creatPageDataFromLastAttachList());
    // Set again on each rebuild, since failed() may have left its own words in the hint.
    say(Lang::t("no_attach_created"));
    hint_->setVisible(list_->length() == 0);
}

void MailAttaches::addFile()
{
    AttachManager::uploadLocalAttaches({this, &MailAttaches::load}, letterCode_);
}

} // namespace orvanta
