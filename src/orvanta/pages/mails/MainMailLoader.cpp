/*
 * Runs the page that lists one folder's letters and opens the one picked from it. setUp() finds
 * the folder and the request that suits it; startToLoad() asks for a page, addMails() hands it to
 * the list, and the list calls startToLoad() again when its end comes into view. mailIndex_ counts
 * the pages received, so 0 means that nothing is listed yet, and failures are told differently
 * then. The current letter, the folder and useOldDatas are static: the menu actions share them,
 * and they carry over from one built page to the next.
 */
#include "orvanta/pages/mails/MainMailLoader.h"

#include "base/Constants.h"
#include "content/History.h"
#include "content/Lang.h"
#include "controls/PopMenu2.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/mails/LetterFlows.h"
#include "orvanta/pages/mails/MailManager.h"
#include "orvanta/pages/mails/MailsList.h"
#include "orvanta/pages/mails/OpenedMail.h"
#include "orvanta/pages/mails/SingleMailInterFace.h"
#include "platform/device/Log.h"
#include "service/webService/webCallers/LetterListRequests.h"
#include "service/webServiceManager/WebManager.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

/// Null for a kind of folder that has no list.
std::shared_ptr<LetterListRequest> requestFor(const Folder& folder)
{
    // The type alone does not decide: folder_Kartabl and folder_SentInbox lead to different
    // requests in and out of an employee folder, drafts have a list only inside one, and the two
    // archive types only outside.
    if (folder.isEmployeeFolder) {
        if (folder.Type == Constants::folder_Kartabl)
            return make<GetInboxByFolderReq>();
        if (folder.Type == Constants::folder_Draft)
            return make<GetDraftInboxByFolderReq>();
        if (folder.Type == Constants::folder_SentInbox)
            return make<GetSentInboxByFolderReq>();
        return nullptr;
    }
    if (folder.Type == Constants::folder_Kartabl)
        return make<GetInboxByReferTypeReq>();
    if (folder.Type == Constants::folder_SentInbox)
        return make<GetSentInboxByReferTypeReq>();
    if (folder.Type == Constants::link_Allbaygani)
        return make<GetArchiveInboxByFolderReq>();
    if (folder.Type == Constants::link_Personalbaygani)
        return make<GetPersonalArchiveInboxByFolderReq>();
    return nullptr;
}

} // namespace

void MainMailLoader::init()
{
    // These statics outlive a page, so a letter or delete callback left by an earlier list must
    // not reach this one's menu.
    currentEmail = nullptr;
    customOnDeleteFunction = {};
    cashedFolder = nullptr;
    ME = this;

    const QRectF page = Constants::pagesSize();
    hint_ = &part<Clip>("hint_txt");
    hint_->setMouseChildren(false);
    hint_->setPosition({(page.width() - hint_->width()) / 2, page.height() / 2});
    preLoader_ = &part<Clip>("preloader_mc");
    preLoader_->setPosition(page.center());

    list_ = &part<MailsList>("list_area_mc");
    if (Constants::config_fullScreenMailList) {
        list_->reset(page.width(), page.height());
    } else {
        // On a page 1000 wide with a list of 350, the list starts at x = 650 and the letter view
        // takes the 650 beside it.
        list_->setX(page.width() - list_->width());
        view_ = share(add<OpenedMail>());
        view_->setUp(page.adjusted(0, 0, -list_->width(), 0));
    }
    // Null for a full-screen list, which is how showTab() knows that the letter opens on a page of
    // its own.
    mailBoxMC = view_;

    list_->on(MailEvent::REFRESH_NEEDED, this, &MainMailLoader::refreshTheMailList);
    on(MailEvent::MAIL_SELECTED, this, &MainMailLoader::singleMailSelects);
    on(Event::REMOVED_FROM_STAGE, this, [this] {
        if (request_)
            request_->cansel();
    });
}

void MainMailLoader::setUp(const SharedPage& pageData)
{
    myPageData_ = pageData;
    cashedFolder = WebManager::getFolderFromUnicID(pageData->content);
    request_ = cashedFolder ? requestFor(*cashedFolder) : nullptr;

    const bool isSentBox = request_ && cashedFolder->Type == Constants::folder_SentInbox;
    // Set before the early return, since this static would otherwise keep the value of the folder
    // shown before.
    SingleMailInterFace::showFirstViewDate = isSentBox;
    if (!request_) {
        trace("No letter list for the folder " + pageData->content);
        return;
    }
    dontSendReadFlag_ = isSentBox || cashedFolder->Type == Constants::folder_Draft;
    request_->on(Event::COMPLETE, this, &MainMailLoader::addMails);
    request_->on(Event::UNLOAD, this, &MainMailLoader::noInternetConnection);
    request_->on(WebEvent::FAILED, this, [this](WebEvent& failure) {
        // An empty list says in its own place why it is empty.
        if (mailIndex_ == 0 && failure.failure != Failure::login && failure.failure != Failure::connection)
            failure.preventDefault();
    });
    startToLoad();
}

void MainMailLoader::startToLoad()
{
    // A page stored before the user's last change to letters never stands in: the request sees to that.
    request_->setJustLoadOffline(mailIndex_ == 0 && useOldDatas);
    // A folder with Id 0 is asked for without a folder id.
    const std::optional<quint32> folderId = cashedFolder->Id == 0 ? std::nullopt : std::optional(cashedFolder->Id);
    request_->load(folderId, mailIndex_, Constants::mails_per_request);
    // Opening a letter or refreshing sets this to false so that the next first page is not limited
    // to stored data; a load uses that up.
    useOldDatas = true;
}

void MainMailLoader::addMails()
{
    // Raised before the list can call back, so that the next startToLoad() asks for the following
    // page. After a failure it stays, and still names the page that is missing.
    ++mailIndex_;
    preLoader_->setVisible(false);
    list_->addMailList(request_->data, request_->itemCount, {this, &MainMailLoader::startToLoad});
}

/// Whatever the failure, nothing turns on: the list shows what it has, or says why it has nothing.
void MainMailLoader::noInternetConnection()
{
    preLoader_->setVisible(false);
    const std::optional<WebEvent>& failure = request_->connectinError;
    // Without one the session has ended; a login problem is the session's to tell.
    if (!failure || failure->failure == Failure::login)
        return;
    if (failure->failure != Failure::connection) {
        trace(QString("Page %1 of the letter list was refused").arg(mailIndex_));
        if (mailIndex_ == 0) {
            // The server's words may take more than a line.
            TextPutter::onTextArea(&hint_->part<TextField>("hint_txt"), wordsFor(*failure),
                                   {.arabic = true, .align = false});
            hint_->setVisible(true);
        } else {
            // The empty page takes away the list's callback and hides its loader: the rows already
            // there stay, and nothing asks again.
            list_->addMailList({}, 0);
        }
        return;
    }
    PopMenu2::popUp(Lang::t("error"), PopMenuTypes::CAUTION(),
                    {.mainTXT = Lang::t("no_internet"), .buttonList = {Lang::t("back"), Lang::t("retry")}}, 0,
                    {this, &MainMailLoader::onErrorActSelected});
}

void MainMailLoader::onErrorActSelected(const PopMenuEvent& answer)
{
    // The answer is known by its label, so this has to be the same text the pop-up was given; any
    // other answer leaves the page.
    if (answer.buttonTitle == Lang::t("retry")) {
        preLoader_->setVisible(mailIndex_ == 0);
        // This makes a new request but leaves mailIndex_ alone: if page 2 failed, page 2 is asked
        // for again and the rows of pages 0 and 1 remain.
        setUp(myPageData_);
    } else {
        dispatch(History::lastPage());
    }
}

void MainMailLoader::singleMailSelects(const MailEvent& event)
{
    if (!event.mail) {
        showHint(Lang::t("no_mail_is_here"));
        return;
    }
    // Stored before the switch because whatTodo() takes its letter from here and not from an
    // argument.
    currentEmail = event.mail;
    switch (event.action) {
    case MailEvent::action_just_show_mail:
        openLetter(event.mail);
        break;
    case MailEvent::action_erja_this_mail:
        LetterFlows::refer(event.mail, &refreshNeeded);
        break;
    case MailEvent::action_select_what_to_do:
        selectWhatToDoWithThisEmail(event.mail);
        break;
    default:
        // whatTodo() compares text ids, so an action numbered 3 is passed as "fast_3"; an id it
        // does not know has no effect.
        whatTodo("fast_" + QString::number(event.action));
    }
}

void MainMailLoader::showHint(const QString& text)
{
    TextPutter::OnButton(&hint_->part<TextField>("hint_txt"), text, {.arabic = true});
    hint_->setVisible(true);
}

bool MainMailLoader::openLetter(const SharedMail& mail)
{
    useOldDatas = false;
    if (view_) {
        hint_->setVisible(false);
        view_->setUp2(mail, dontSendReadFlag_);
        return true;
    }
    const SharedLink link = MailManager::getMailPage(mail);
    // A letter without a code has no link, so no page is opened and the caller learns it from the
    // false result.
    if (link)
        dispatch(AppEventContent(link));
    return link != nullptr;
}

void MainMailLoader::refreshTheMailList()
{
    useOldDatas = false;
    // The list repeats its event during a pull, so listening ends before the one refresh is sent.
    list_->off(MailEvent::REFRESH_NEEDED, this);
    dispatch(AppEvent::refreshEvent());
}

} // namespace orvanta
