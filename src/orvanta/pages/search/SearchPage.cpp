#include "orvanta/pages/search/SearchPage.h"

#include "base/Constants.h"
#include "base/Obj.h"
#include "content/AppEvent.h"
#include "orvanta/pages/mails/MailEvent.h"
#include "orvanta/pages/mails/MailManager.h"
#include "orvanta/pages/mails/MailsList.h"
#include "orvanta/pages/search/FullSearchInput.h"
#include "orvanta/pages/search/SearchEvent.h"
#include "orvanta/pages/search/SimpleSearchInput.h"

namespace orvanta {

namespace {

/// The frames of a mode button.
constexpr int modeOff = 1;
constexpr int modeOn = 2;

} // namespace

void SearchPage::init()
{
    buttons_ = &part<Clip>("button_container_mc");
    simpleButton_ = &buttons_->part<Clip>("simple_mc");
    fieldsButton_ = &buttons_->part<Clip>("advance_mc");
    Obj::setButton(simpleButton_, {this, [this] { choose(Mode::Simple); }});
    Obj::setButton(fieldsButton_, {this, [this] { choose(Mode::Fields); }});

    simple_ = Obj::findThisClass<SimpleSearchInput>(this, true);
    fields_ = Obj::findThisClass<FullSearchInput>(this, true);
    list_ = Obj::findThisClass<MailsList>(this, true);
    if (!simple_ || !fields_ || !list_)
        throw DesignError("SearchPage needs both forms and a letter list");

    on(SearchEvent::NEW_LIST_RECEIVED, this, &SearchPage::showResults);
    on(SearchEvent::SEARCH_STOPPED, this, &SearchPage::endResults);
    on(MailEvent::MAIL_SELECTED, this, &SearchPage::openLetter);
}

void SearchPage::setUp(const SharedPage&)
{
    layOut();
}

void SearchPage::layOut()
{
    const QRectF page = Constants::pagesSize();
    buttons_->setX(page.width());
    simpleButton_->gotoAndStop(mode == Mode::Simple ? modeOn : modeOff);
    fieldsButton_->gotoAndStop(mode == Mode::Fields ? modeOn : modeOff);

    SearchInput& shown = currentForm();
    SearchInput& hidden = mode == Mode::Simple ? static_cast<SearchInput&>(*fields_) : *simple_;
    hidden.setVisible(false);
    shown.setUp(page);
    shown.setVisible(true);
    list_->setPosition({0, shown.height()});
    prepareList();
}

void SearchPage::prepareList()
{
    list_->setUp(false, false);
}

void SearchPage::choose(Mode newMode)
{
    if (newMode == mode) {
        prepareList();
        return;
    }
    mode = newMode;
    // The letters shown stay, but they belong to the other form, which cannot go on with them.
    endResults();
    layOut();
}

SearchInput& SearchPage::currentForm() const
{
    if (mode == Mode::Simple)
        return *simple_;
    return *fields_;
}

void SearchPage::showResults(const SearchEvent& results)
{
    if (results.pageIndex == 0) {
        prepareList();
        const QRectF page = Constants::pagesSize();
        list_->reset(page.width(), page.height() - currentForm().height());
    }
    list_->addMailList(results.mails, results.itemCount, {this, &SearchPage::askNextPage});
}

void SearchPage::askNextPage()
{
    currentForm().getNextValues();
}

/// An empty page without a way on ends the list; the letters shown stay.
void SearchPage::endResults()
{
    list_->addMailList({}, 0);
}

void SearchPage::openLetter(const MailEvent& event)
{
    // Without a letter the list reports that it has none, and the empty area below the form says as much.
    if (!event.mail || event.action != MailEvent::action_just_show_mail)
        return;
    if (const SharedLink link = MailManager::getMailPage(event.mail))
        dispatch(AppEventContent(link));
}

} // namespace orvanta
