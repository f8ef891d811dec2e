/*
 * Carries out a user's commands on a letter, namely delete, archive, fast archive and fast sign,
 * and makes the link to the letter's page. Commands run as chains of popups and requests: Archive
 * leads through loadArchives, askForArchive and askWhetherToMove to sendArchiving, with the
 * choices so far carried along in an Archiving. The fast commands share FastAction, which keeps
 * its state in static members. getMailPage remembers the letter that getLastSelectedMail hands
 * out.
 */
#include "orvanta/pages/mails/MailManager.h"

#include "content/Contents.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "orvanta/TellFailure.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/webCallers/ActionRequests.h"
#include "service/webService/webCallers/FastCommandRequests.h"
#include "service/webServiceManager/WebManager.h"
#include "text/StringFunctions.h"

namespace orvanta {

namespace {

constexpr qsizetype pageTitleLength = 50;
constexpr quint32 offerAgainMs = 4000;

// Written by getMailPage only. The page's content is just the letter's code, so the model itself
// has to be obtained from here.
SharedMail lastSelectedMail;

/// One archiving, as far as the user has described it.
struct Archiving {
    SharedMail mail;
    Callback<> onMoved;
    bool personal = false;
    // Null until askForArchive stores the chosen archive; askWhetherToMove reads its id and must
    // not run before that.
    std::shared_ptr<ArchiveModel> archive = {};
};

template <class Request>
void sendArchiving(const Archiving& archiving, quint32 archiveId, bool move)
{
    Hints::pleaseWait();
    const auto request = make<Request>();
    request->on(WebEvent::FAILED, &tellFailure);
    // Without a move the letter stays where it is, so an empty callback takes the place of onMoved
    // and the caller is not told.
    request->on(Event::COMPLETE, wholeRun(), [onMoved = move ? archiving.onMoved : Callback<>()] {
        Hints::show(Lang::t("letter_archived"));
        onMoved();
    });
    request->load(archiveId, archiving.mail->letterGlobalCode(), move);
}

void askWhetherToMove(const Archiving& archiving)
{
    const auto onAnswer = [archiving](const PopMenuEvent& answer) {
        // Any other answer counts as archiving without a move.
        const bool move = answer.buttonTitle == Lang::t("archive_and_move");
        if (archiving.personal)
            sendArchiving<PersonalArchiveLetterRefer>(archiving, archiving.archive->PersonalArchiveId, move);
        else
            sendArchiving<ArchiveLetterReferReq>(archiving, archiving.archive->ArchiveId, move);
    };
    PopMenu1::popUp(
        Lang::t("archive_title"), {},
        {.buttonList = {Lang::t("archive_and_move"), Lang::t("archive_title")}, .buttonsInterface = {PopLook::choice}},
        0, {wholeRun(), onAnswer});
}

void askForArchive(Archiving archiving, const Models<ArchiveModel>& archives)
{
    PopMenuContent content{.mainTXT = Lang::t("select_archive_folder"),
                           .buttonList = {Lang::t("back"), ""},
                           .buttonsInterface = {PopLook::back}};
    // Told apart by their places, since their codes may be missing or alike.
    for (int place = 0; const auto& archive : archives)
        content.buttonList.emplace_back(PopButtonData{archive->Name.value_or(QString()), PopLook::folder, place++});

    // Holds its own copy of the archives, so that a place still points into the same list when the
    // answer comes. Three archives have the ids 0, 1 and 2, and the last button gives
    // archives.at(2).
    const auto onAnswer = [archiving, archives](const PopMenuEvent& answer) mutable {
        if (answer.buttonTitle == Lang::t("back"))
            return;
        archiving.archive = archives.at(toUint32(answer.buttonID.toNumber()));
        askWhetherToMove(archiving);
    };
    PopMenu1::popUp(Lang::t("archive_title"), {}, content, 0, {wholeRun(), onAnswer});
}

// Both archive requests deliver ArchiveModel records, so one path serves both kinds;
// archiving.personal later decides which id and which request are used.
template <class Request>
void loadArchives(const Archiving& archiving)
{
    Hints::pleaseWait();
    const auto request = make<Request>();
    request->on(WebEvent::FAILED, &tellFailure);
    request->on(Event::COMPLETE, wholeRun(), [archiving](Event& event) {
        Hints::hide();
        askForArchive(archiving, event.targetAs<Request>()->data);
    });
    request->load();
}

// The two overloads let FastAction::offer read the id of either kind of command, although the
// models name it differently.
qint32 idOf(const FastCommandModel& command)
{
    return command.Id;
}

qint32 idOf(const FastSignatureModel& signature)
{
    return signature.EmployeePositionFastSignatureId;
}

/// Offers the position's ready commands of one kind, and runs the chosen one on a letter.
template <class ListOfCommands, class Command>
class FastAction {
public:
    struct Attempt {
        SharedMail mail;
        // Keys of interface texts.
        QString title;
        QString noneMade;
        QString done;
        Callback<> onDone;
        /// After a command that did not go out, the choice comes back after a pause.
        bool offerAgain = false;
    };

    static void start(Attempt attempt)
    {
        attempt_ = std::move(attempt);
        // The earlier list is cancelled before list_ is replaced. offer reads list_ and not the
        // event, so a late answer from the earlier list would make it read the new one.
        cancelList();
        // A command that has gone out is still heard of; one that has not is given up for this attempt.
        if (command_)
            command_->stopUnlessSent();
        Hints::pleaseWait(&cancelList);
        const auto list = make<ListOfCommands>();
        list_ = list;
        list->on(Event::COMPLETE, &offer);
        list->on(WebEvent::FAILED, &tellFailure);
        list->load();
    }

private:
    static void cancelList()
    {
        if (list_)
            list_->cansel();
    }

    static void offer()
    {
        PopEntries buttons;
        for (const auto& command : list_->data)
            buttons.emplace_back(
                PopButtonData{command->Title.value_or(QString()), PopLook::fastCommand, idOf(*command)});
        if (buttons.empty())
            Hints::show(Lang::t(attempt_.noneMade));
        else
            Hints::selector(Lang::t(attempt_.title), {}, buttons, &run);
    }

    static void run(const PopMenuEvent& choice)
    {
        const qint32 id = toInt32(choice.buttonID.toNumber());
        const QString letterCode = attempt_.mail->LetterCode.value_or(QString());
        // The pair holds the letter code as well as the id, so that the same command on another
        // letter is not taken for a repeat.
        if (waitAgainIfOnItsWay(command_.get(), sentFor_, std::pair(id, letterCode)))
            return;
        const auto command = make<Command>();
        // Only a weak reference, so it does not keep the request alive; start tests it before use.
        command_ = command;
        const Hints::DialogId wait = waitForChange(*command);
        // Told of in the words of the attempt that sent it, whatever has been started since.
        command->on(Event::COMPLETE, wholeRun(), [attempt = attempt_] {
            Hints::show(Lang::t(attempt.done));
            attempt.onDone();
        });
        command->on(WebEvent::FAILED, wholeRun(), [offerAgain = attempt_.offerAgain, wait](const WebEvent& failure) {
            // Nothing went out, and the user still waits for it.
            if (offerAgain && failure.failure == Failure::connection && Hints::isShown(wait) && list_) {
                // offer is still attached to the list, so the reload leads back to the same choice
                // after 4000 ms. Any other failure, or a wait that is no longer shown, goes to
                // tellFailure.
                Hints::pleaseWait(&cancelList);
                list_->reLoad(offerAgainMs);
            } else {
                tellFailure(failure);
            }
        });
        command->load(id, {letterCode});
    }

    // FastArchive and FastSign each have their own set of these members, so starting one does not
    // disturb the other. Within one kind, a new start replaces the attempt before it.
    static inline Attempt attempt_;
    static inline std::shared_ptr<ListOfCommands> list_;
    static inline Weak<Command> command_;
    /// The command and the letter that it was sent for last.
    static inline std::pair<qint32, QString> sentFor_;
};

using FastArchive = FastAction<GetEmployeePositionFastArchive, EmployeePositionFastArchive>;
using FastSign = FastAction<GetEmployeePositionFastSignature, EmployeePositionFastSignatures>;

} // namespace

void MailManager::deleteMail(const std::shared_ptr<Folder>& folder, const SharedMail& mail, const Callback<>& onDeleted)
{
    // A null folder and a folder without a code both give "0".
    const QString folderCode = folder && folder->Code ? *folder->Code : "0";
    // Nothing is sent until the question is confirmed. The lambda holds the folder code, the
    // letter and the callback by value for that time.
    const auto send = [folderCode, mail, onDeleted] {
        WebManager::okToRepeateErrors();
        const auto request = make<DeleteLetterReferReq>();
        request->on(Event::COMPLETE, wholeRun(), [onDeleted] { onDeleted(); });
        request->on(WebEvent::FAILED, &tellFailure);
        request->load(folderCode, mail->LetterCode);
    };
    const QStringList question{Lang::t("are_you_sure_to_delete1"), mail->Subject.value_or(QString()),
                               Lang::t("are_you_sure_to_delete2")};
    Hints::ask(Lang::t("del"), question.join(u' '), {wholeRun(), send});
}

void MailManager::Archive(const SharedMail& mail, const Callback<>& refreshNeeded)
{
    // "back" matches neither title, so the menu then ends without a request.
    const auto onAnswer = [mail, refreshNeeded](const PopMenuEvent& answer) {
        if (answer.buttonTitle == Lang::t("archive_shakhsi"))
            loadArchives<GetPersonalArchive>({mail, refreshNeeded, true});
        else if (answer.buttonTitle == Lang::t("archive_sazmani"))
            loadArchives<GetArchiveListReq>({mail, refreshNeeded, false});
    };
    PopMenu1::popUp(Lang::t("archive_title"), {},
                    {.mainTXT = Lang::t("select_archive_type"),
                     .buttonList = {Lang::t("back"), "", Lang::t("archive_shakhsi"), Lang::t("archive_sazmani")},
                     .buttonsInterface = {PopLook::back, PopLook::choice}},
                    0, {wholeRun(), onAnswer});
}

void MailManager::fastArchive(const SharedMail& mail, const Callback<>& OnDone)
{
    FastArchive::start({.mail = mail,
                        .title = "fast_archive",
                        .noneMade = "no_fast_archive",
                        .done = "letter_archived",
                        .onDone = OnDone,
                        .offerAgain = true});
}

void MailManager::fastSign(const SharedMail& mail)
{
    // onDone and offerAgain keep their defaults: no caller is told of the signature, and a lost
    // connection ends in tellFailure.
    FastSign::start({.mail = mail, .title = "fast_sign", .noneMade = "no_fast_sign", .done = "sign_done"});
}

SharedLink MailManager::getMailPage(const SharedMail& mail)
{
    // Returns before lastSelectedMail is touched, so a letter without a code leaves the earlier
    // selection in place.
    if (!mail || mail->LetterCode.value_or(QString()).isEmpty())
        return nullptr;
    lastSelectedMail = mail;
    const SharedPage page = Contents::getPage("single_mails");
    page->content = *mail->LetterCode;
    page->title = StringFunctions::shorten(mail->Subject, pageTitleLength);
    Contents::addSinglePageData(page);
    return std::make_shared<LinkData>(page->id);
}

SharedMail MailManager::getLastSelectedMail(const QString& letterCode)
{
    // An empty code accepts whichever letter was selected last. After letter "A7" was selected, ""
    // and "A7" return it, while "B2" gives null.
    return lastSelectedMail && (letterCode.isEmpty() || lastSelectedMail->LetterCode == letterCode) ? lastSelectedMail
                                                                                                    : nullptr;
}

} // namespace orvanta
