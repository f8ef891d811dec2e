/*
 * Feeds one text field into a single paged request for letters. init() makes that request once and
 * ties its completion and its failures to their handlers, so a new search and a further page go
 * through the same object. The text is read from the field only when sendSearch() runs, and
 * cancelRequests() has just this one request to stop.
 */
#include "orvanta/pages/search/SimpleSearchInput.h"

#include "content/Lang.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/newMail/NewMailField.h"
#include "service/webService/webCallers/LetterListRequests.h"

namespace orvanta {

void SimpleSearchInput::init()
{
    SearchInput::init();
    text_ = &part<NewMailField>("f_subject_mc");
    request_ = make<AdvancedStringSearchInbox>();
    request_->on(Event::COMPLETE, this, [this] { takeResults(request_->data, request_->itemCount); });
    request_->on(Event::UNLOAD, this, &SimpleSearchInput::failed);
    request_->on(WebEvent::FAILED, this, &tellFailure);
}

void SimpleSearchInput::layOut(const QRectF& area)
{
    part("lines_mc").setWidth(area.width());
    // The row keeps the margin that it has on the left on its right as well.
    text_->setUp(Lang::t("simple_search_input"), QString(), area.width() - 2 * text_->x(),
                 {.editable = true, .onReturn = {this, &SimpleSearchInput::search}});
}

void SimpleSearchInput::setVisible(bool visible)
{
    SearchInput::setVisible(visible);
    if (visible && isSetUp())
        text_->activeKeyBoard();
}

bool SimpleSearchInput::canSearch() const
{
    // Blanks alone do not make a search, though sendSearch() passes the text on with its outer
    // blanks.
    return !text_->text().trimmed().isEmpty();
}

void SimpleSearchInput::sendSearch(quint32 pageIndex)
{
    request_->load(pageIndex, pageSize, text_->text());
}

void SimpleSearchInput::cancelRequests()
{
    request_->cansel();
}

} // namespace orvanta
