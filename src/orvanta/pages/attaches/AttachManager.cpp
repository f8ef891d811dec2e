/*
 * Keeps the attachment list on show, adds picked files to it or uploads them, and deletes from it.
 * While composing, the list is shared with the compose page, new files get ids made on the device,
 * and deletions stay local. After setNewAttachList() it is a copy of the list of a letter known by
 * its code, and a deletion also goes to the server. Rows find their records by id in this shared
 * state, so it must be set before they are built. Each upload is an object of its own that finds
 * out for itself whether a lost answer meant success.
 */
#include "orvanta/pages/attaches/AttachManager.h"

#include "base/Constants.h"
#include "content/Lang.h"
#include "controls/PopMenu1.h"
#include "orvanta/FileManagerQV.h"
#include "orvanta/TellFailure.h"
#include "orvanta/displayElements/MovieClipDynamic.h"
#include "orvanta/pages/attaches/MailAttaches.h"
#include "platform/device/Log.h"
#include "service/webService/webCallers/LetterRequests.h"

namespace orvanta {

namespace {

constexpr QSizeF popUpListSize(Constants::popContentWidth, Constants::popContentHeight - 170);

std::shared_ptr<AttachList> shownList = std::make_shared<AttachList>();
OptionalText shownLetterCode;
/// The list is the compose page's own, and the server knows nothing of its changes.
bool composing = false;
// Counts downwards, so ids made on the device are negative: -1, then -2. A localId of 0 marks an
// attachment that got none here.
qint32 lastLocalId = 0;

// Counts rather than searches, because a letter may hold several files of one name, and one more
// of them is the sign that an upload arrived.
qsizetype namesakes(const AttachList& list, const QString& name)
{
    return std::ranges::count(list, name, [](const auto& attachment) { return attachment->FileName.value_or(""); });
}

/// One file on its way to the server. Like any request it keeps itself alive while under way; while it finds out
/// what became of an attempt whose answer was lost, it keeps itself.
class Upload : public AddLetterAttach {
public:
    Upload(Callback<> onDone, OptionalText letterCode, FileModel file)
        : onDone_(std::move(onDone)), letterCode_(std::move(letterCode)), file_(std::move(file))
    {
    }

    void send() { load(letterCode_, file_); }

protected:
    void init() override
    {
        on(Event::COMPLETE, this, &Upload::succeed);
        on(WebEvent::FAILED, this, &Upload::fail);
        wait_ = waitForChange(*this);
        // What the server held before, as far as the tab knows it.
        if (!composing && shownLetterCode == letterCode_)
            copiesBefore_ = namesakes(*shownList, file_.Name.value_or(""));
    }

private:
    void succeed()
    {
        self_.reset();
        Hints::show(Lang::t("attach_sent"));
        onDone_();
    }

    void fail(WebEvent& failure)
    {
        // Read before the dialog is hidden, since takeCheck() brings it back only for a user who
        // was still waiting.
        waiting_ = Hints::isShown(wait_);
        Hints::hideIfShown(wait_);
        if (failure.failure == Failure::connection) {
            // Nothing went out.
            reLoad();
        } else if (failure.failure == Failure::unknownOutcome && copiesBefore_) {
            // Holds back the usual answer to a failure, as the check may yet show that the upload
            // succeeded.
            failure.preventDefault();
            findOut();
        } else {
            // Wherever the user is by now, the session's word is seen.
            tellFailure(failure);
        }
    }

    /// The server may have stored the file although its answer was lost: sending it again blindly would store it twice.
    void findOut()
    {
        // The upload itself is not under way during the check, so it holds on to itself until one
        // of the two handlers below lets go.
        self_ = std::static_pointer_cast<Upload>(weak_from_this().lock());
        check_ = make<GetLetterAttach>(Policy::Live);
        check_->on(Event::COMPLETE, this, &Upload::takeCheck);
        check_->on(WebEvent::FAILED, this, [this](WebEvent& failure) {
            // When the connection is lost and reLoad() accepts another try, self_ stays set and
            // the check goes on.
            if (failure.failure == Failure::connection && check_->reLoad())
                return;
            // What became of the file cannot be found out: the user is told so, unless the session signs out.
            const auto self = std::exchange(self_, nullptr);
            if (failure.failure != Failure::login) {
                failure.preventDefault();
                Hints::show(Lang::t("change_outcome_unknown"));
            }
        });
        check_->load(letterCode_);
    }

    void takeCheck()
    {
        // The local pointer keeps the upload alive to the end of this function, although self_ is
        // already empty.
        const auto self = std::exchange(self_, nullptr);
        // If the letter held two files of this name before, three now mean that the upload
        // arrived, and two that it did not.
        if (namesakes(check_->data, file_.Name.value_or("")) > *copiesBefore_) {
            succeed();
            return;
        }
        trace("The upload had not reached the server, and is sent again");
        if (waiting_)
            wait_ = waitForChange(*this);
        sendAgainChecked();
    }

    Callback<> onDone_;
    OptionalText letterCode_;
    FileModel file_;
    // Stays empty when the shown list was not that of this letter. There is then nothing to
    // compare with, and fail() reports an unknown outcome instead of checking it.
    std::optional<qsizetype> copiesBefore_;
    std::shared_ptr<GetLetterAttach> check_;
    std::shared_ptr<Upload> self_;
    Hints::DialogId wait_ = {};
    /// The user still waited when the last attempt failed.
    bool waiting_ = true;
};

// The iterator points into the list shown now, and holds only until that list is changed.
AttachList::iterator findById(qint32 id)
{
    return std::ranges::find(*shownList, id, &LetterAttachmentModel::LetterAttachmentId);
}

qint32 nextLocalId()
{
    // Passes over ids still in use: after a reset to 0, with -1 in the list, the next id is -2.
    do
        --lastLocalId;
    while (findById(lastLocalId) != shownList->end());
    return lastLocalId;
}

void addPickedFile(const std::shared_ptr<AttachList>& list)
{
    // Without a picked file the pop-up comes back with the same list, and the numbering goes on.
    if (!FileManagerQV::loadedFile) {
        AttachManager::showAttaches(list, false);
        return;
    }
    const QString& name = FileManagerQV::loadedFileName;
    const QString& extension = FileManagerQV::loadedFileExtention;
    // Must come before nextLocalId(), which looks for used ids in the shown list.
    shownList = list;
    composing = true;

    auto attachment = std::make_shared<LetterAttachmentModel>();
    // The extension is added only where it is missing: with ".pdf", both "plan" and "plan.pdf"
    // give "plan.pdf".
    attachment->FileName = name.endsWith(extension) ? name : name + extension;
    attachment->FileExtension = extension;
    attachment->FileImage = makeBytes(*FileManagerQV::loadedFile);
    // The id is kept twice, so that showAttaches() can restore it from localId after a save has
    // set the other to 0.
    attachment->LetterAttachmentId = attachment->localId = nextLocalId();
    list->push_back(std::move(attachment));
}

void uploadPickedFile(const Callback<>& onUploaded, const OptionalText& letterCode)
{
    if (!FileManagerQV::loadedFile)
        return;
    const QString& name = FileManagerQV::loadedFileName;
    const QString& extension = FileManagerQV::loadedFileExtention;

    FileModel file;
    file.Content = FileManagerQV::loadedFile;
    file.Name = name.endsWith(extension) ? name : name + extension;
    file.Extension = extension;
    make<Upload>(onUploaded, letterCode, std::move(file))->send();
}

std::shared_ptr<DisplayObject> makePopUpList()
{
    auto holder = make<MovieClipDynamic>(0, popUpListSize.height());
    MailAttaches* rows = holder->add<MailAttaches>(false);
    rows->setUp({QPointF(), popUpListSize});
    // Centres the rows on the holder's origin.
    rows->setX(-popUpListSize.width() / 2);
    rows->refresh();
    return holder;
}

} // namespace

void AttachManager::showAttaches(const std::shared_ptr<AttachList>& list, bool resetIdes)
{
    if (resetIdes)
        lastLocalId = 0;
    shownList = list;
    composing = true;
    // A save sends local attachments with the id 0, and may not have gone through.
    for (const auto& attachment : *list) {
        if (attachment->localId != 0)
            attachment->LetterAttachmentId = attachment->localId;
    }

    const PopEntries buttons{PopButtonData{.title = Lang::t("new_attach"), .singleLine = true},
                             PopButtonData{.title = Lang::t("back"), .singleLine = true}};
    // Holds the list itself, so a picked file goes to the list that this pop-up was opened for,
    // even if another is on show by then.
    const auto onAnswer = [list](const PopMenuEvent& answer) {
        if (answer.buttonTitle == Lang::t("new_attach"))
            FileManagerQV::loadFile({wholeRun(), [list] { addPickedFile(list); }}, true);
    };
    PopMenu1::popUp(Lang::t("attaches"), {}, {.buttonList = buttons, .displayObject = makePopUpList()}, 0,
                    {wholeRun(), onAnswer});
}

void AttachManager::uploadLocalAttaches(const Callback<>& onUploaded, const OptionalText& letterCode)
{
    FileManagerQV::loadFile({wholeRun(), [=] { uploadPickedFile(onUploaded, letterCode); }}, true);
}

void AttachManager::setNewAttachList(const AttachList& list, const OptionalText& letterCode)
{
    // A copy, so that deleteAttach() leaves the caller's list as it is.
    shownList = std::make_shared<AttachList>(list);
    shownLetterCode = letterCode;
    composing = false;
}

SharedPage AttachManager::creatPageDataFromLastAttachList()
{
    auto page = std::make_shared<PageData>();
    for (const auto& attachment : *shownList) {
        auto link = std::make_shared<LinkData>(QString::number(attachment->LetterAttachmentId));
        // A mark rather than a text: getAttachInfo() takes a link with a name for the row that
        // carries the column titles.
        link->name = page->links1.empty() ? "firstOne" : "";
        page->links1.push_back(std::move(link));
    }
    return page;
}

AttachInfo AttachManager::getAttachInfo(const LinkData& link)
{
    return {link.id.toInt(), !link.name.isEmpty()};
}

std::shared_ptr<LetterAttachmentModel> AttachManager::getAttachModel(qint32 id)
{
    const auto found = findById(id);
    // An unknown id gives an empty record instead of null, so the rows can read its fields without
    // a test.
    return found != shownList->end() ? *found : std::make_shared<LetterAttachmentModel>();
}

void AttachManager::deleteAttach(qint32 id, const Callback<>& onFailed)
{
    // The attachment leaves the list before the server has answered, so after a failure the list
    // lacks it until it is loaded again, which is what onFailed is for.
    if (const auto found = findById(id); found != shownList->end())
        shownList->erase(found);
    if (composing)
        return;

    const auto request = make<RemoveLetterAttach>();
    request->on(WebEvent::FAILED, &tellFailure);
    request->on(Event::UNLOAD, wholeRun(), [onFailed] { onFailed(); });
    request->load(shownLetterCode, id);
}

} // namespace orvanta
