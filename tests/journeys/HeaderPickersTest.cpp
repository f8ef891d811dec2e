/*
 * Checks how the header of a new letter gets its values: by pickers, by defaults for a new letter,
 * and, for drafts and pictures, by handing them over. A picker fetches a list from the test server
 * or takes a stored one, shows it in PopMenu2, writes the chosen entry into the letter's header
 * and then calls back. The defaults take the first entry of several lists in one run, and a newer
 * run replaces an older one. Callbacks add to counters or vectors, so a test can tell a missing
 * call from a repeated one.
 */
#include "base/Obj.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopField.h"
#include "journeys/Journey.h"
#include "orvanta/pages/newMail/NewFileManager.h"
#include "orvanta/pages/newMail/NewMailManager.h"
#include "orvanta/pages/newMail/NewMailManagerInstance.h"
#include "platform/media/Camera.h"
#include "platform/media/Gallery.h"
#include "platform/storage/Files.h"
#include "support/Samples.h"

namespace orvanta::test {

namespace {

using Letter = NewMailManager::Letter;
using Pick = void (*)(const Letter&, const Callback<>&);

class HeaderPickers : public Journey {
protected:
    // Starts the picker on the fixture's current letter. The ticks give the list time to arrive,
    // unless the test holds it at the server.
    void open(Pick pick)
    {
        pick(letter, {&owner, [this] { ++answers; }});
        tick(20);
    }
    void searchFor(const QString& words)
    {
        // The words alone do nothing; the search runs once its entry is chosen.
        fill(find<PopField>(), words);
        choose(text("search"));
    }
    /// Whether the list offers a way back, as a button or as the back key.
    bool listHasBack()
    {
        const auto buttons = findAll<PopButton>();
        return std::ranges::any_of(buttons, [](const PopButton* b) { return b->title == text("back"); });
    }
    LetterModel& header() { return *letter->Letter; }

    Letter letter = std::make_shared<LetterDetailModel>();
    Object owner;
    // Counts finished picks. Searching, backing out and failures must leave it unchanged.
    int answers = 0;
};

} // namespace

TEST_F(HeaderPickers, EachPickerWritesItsChoiceAndCallsBackOnce)
{
    signIn();
    // One picker with the hint its list shows, the entry to choose, and a check of the header
    // fields it should have written.
    struct Case {
        Pick pick;
        QString hintKey;
        QString entry;
        std::function<void(const LetterModel&)> check;
    };
    const std::vector<Case> cases{
        {&NewMailManager::selectEmza, "search_or_select_emza", QString("سارا احمدی-کمیسیون معاملات"),
         [](const LetterModel& h) {
             // The name is stored just as the list shows it, person and position joined by a
             // hyphen.
             EXPECT_EQ(h.EmployeePositionSignatureId, Value(102));
             EXPECT_EQ(h.EmployeePositionSignerName, u"سارا احمدی-کمیسیون معاملات");
         }},
        {&NewMailManager::selectDabirkhane, "select_dabirkhane", QString("دبیرخانهٔ مرکزی، وارده"),
         [](const LetterModel& h) {
             EXPECT_EQ(h.SecretariatToSecretariatFormatId, 2U);
             EXPECT_EQ(h.SecretariatToSecretariatFormatName, u"دبیرخانهٔ مرکزی، وارده");
         }},
        {&NewMailManager::selectParvande, "select_parvande", QString("بودجه و اعتبارات"),
         [](const LetterModel& h) {
             EXPECT_EQ(h.LetterFolderId, Value(4));
             EXPECT_EQ(h.LetterFolderName, u"بودجه و اعتبارات");
         }},
        {&NewMailManager::selectMahramanegi, "select_confidential", QString("محرمانه"),
         [](const LetterModel& h) {
             EXPECT_EQ(h.ConfidentialTypeId, 2);
             EXPECT_EQ(h.ConfidentialTypeName, u"محرمانه");
         }},
        {&NewMailManager::selectDoodleThemplete, "select_letter_themp", QString("یادداشت خط‌دار"),
         [](const LetterModel& h) {
             EXPECT_EQ(h.LetterTemplateId, Value(2));
             EXPECT_FALSE(h.LetterFolderName) << "nothing else is written";
         }},
        {&NewMailManager::selectSender, "select_sender", QString("رضا کریمی"),
         [](const LetterModel& h) {
             EXPECT_EQ(h.LetterSenderCode, u"P201");
             EXPECT_EQ(h.ContactNameSender, u"رضا کریمی");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hintKey.toStdString());
        // A fresh letter for each case keeps the fields of an earlier picker from satisfying or
        // spoiling a later check.
        letter = std::make_shared<LetterDetailModel>();
        answers = 0;
        open(c.pick);
        EXPECT_TRUE(shows(text(c.hintKey)));
        EXPECT_FALSE(shows(text("no_matches_found")));
        // The template list is the one case without a way back once it is shown.
        EXPECT_EQ(listHasBack(), c.pick != &NewMailManager::selectDoodleThemplete);
        choose(c.entry);
        EXPECT_EQ(answers, 1);
        c.check(header());
        EXPECT_FALSE(PopMenu2::isOpen());
    }
}

TEST_F(HeaderPickers, BackingOutWritesNothingAndLeavesNoListToPopUp)
{
    signIn();
    for (const Pick pick : {&NewMailManager::selectParvande, &NewMailManager::selectDoodleThemplete}) {
        // Holding the answer keeps the picker in its waiting state, where even the template picker
        // can be left. The release then delivers a list nobody waits for, which must not open.
        server.hold(pick == &NewMailManager::selectParvande ? "GetLetterFolder" : "GetLetterTemplate");
        open(pick);
        EXPECT_TRUE(shows(text("please_wait")));
        choose(text("back"));
        server.release();
        tick(30);
        EXPECT_FALSE(PopMenu2::isOpen());
    }

    open(&NewMailManager::selectSender);
    choose(text("back"));
    open(&NewMailManager::selectDoodleThemplete);
    // Unlike while waiting, Escape does not close the template list once it is there.
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(shows(text("select_letter_themp"))) << "a drawn letter needs a template";
    // Covers all four openings above, since the counter is never reset in this test.
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(header().ContactNameSender || !header().LetterTemplateId.isNull());
}

TEST_F(HeaderPickers, AStoredListServesForTenMinutes)
{
    signIn();
    // The steps add up to 0, 9, 20 and 20 minutes. The list is fetched at 0, served from store at
    // 9, fetched again at 20 and served once more, which makes two calls.
    for (int minutes : {0, 9, 11, 0}) {
        Clock::setNow(Clock::now().addSecs(60 * minutes));
        open(&NewMailManager::selectParvande);
        choose(text("back"));
    }
    EXPECT_EQ(server.calls("GetLetterFolder").size(), 2);
}

TEST_F(HeaderPickers, ScreensOfSearchingTheFolders)
{
    signIn();
    open(&NewMailManager::selectParvande);
    savePicture("picker-folders");
    searchFor("نیروگاه");
    // One call for opening and one for the search: the search asks the server although the full
    // list was stored a moment ago.
    ASSERT_EQ(server.calls("GetLetterFolder").size(), 2);
    EXPECT_EQ(server.calls("GetLetterFolder").back().arguments["searchText"].toString(), "نیروگاه");
    EXPECT_TRUE(shows(u"نیروگاه خورشیدی کویر"));
    EXPECT_FALSE(shows(u"پروندهٔ عمومی"));

    // A search without a match keeps the picker open with notice, hint and way back, so that
    // another search can follow.
    searchFor("ناموجود");
    EXPECT_TRUE(shows(text("no_matches_found")));
    EXPECT_TRUE(shows(text("select_parvande")));
    EXPECT_TRUE(listHasBack());
    savePicture("picker-folders-none");
    // Gives the line count of the first visible field in a title container, or 0 if there is none.
    const auto headingLines = [] {
        for (const TextField* field : Obj::findAllClass<TextField>(&stage())) {
            if (field->parent()->name() == "title_container" && Obj::getVisible(field->parent()))
                return field->numLines();
        }
        return 0;
    };
    EXPECT_EQ(headingLines(), 2) << "the hint under the notice, as the list's title gives it";
    searchFor("عمومی");
    EXPECT_EQ(headingLines(), 1);
    choose(u"پروندهٔ عمومی");
    EXPECT_EQ(header().LetterFolderId, Value(1));
    // Three searches and one choice make a single callback.
    EXPECT_EQ(answers, 1);
}

TEST_F(HeaderPickers, ScreensOfTheListsOfSignaturesSendersAndTemplates)
{
    signIn();
    open(&NewMailManager::selectEmza);
    savePicture("picker-signature");
    choose(text("back"));
    open(&NewMailManager::selectSender);
    tick(60);
    savePicture("picker-sender");
    choose(text("back"));
    // Comes last because its list offers no way back to another picker.
    open(&NewMailManager::selectDoodleThemplete);
    savePicture("picker-template");
}

TEST_F(HeaderPickers, AFailedOrMismatchedListWritesNothing)
{
    signIn();
    // A lost answer is a lost connection; a refusal is told in the server's words.
    const std::pair<std::function<void()>, QString> failures[] = {
        {[&] { server.cutShort("GetLetterFolder"); }, text("no_internet")},
        {[&] { server.fault("GetLetterFolder", server::Times::Once, server::Fault::refusal("بایگانی بسته است")); },
         "بایگانی بسته است"},
    };
    for (const auto& [fail, hint] : failures) {
        // The failure has to be in place before the picker opens and asks for its list.
        fail();
        open(&NewMailManager::selectParvande);
        EXPECT_TRUE(shows(hint));
        EXPECT_FALSE(shows(text("select_parvande")));
        // A refusal came over a working connection, so the notice of a lost one must not appear
        // with it.
        EXPECT_FALSE(hint != text("no_internet") && shows(text("no_internet")));
        // Clears the hint, so that the next round cannot find the one from this round.
        Hints::hideAll();
        tick(30);
    }

    // The server knows only the ordinary level.
    server.answerWith("GetConfidentialTypeList",
                      QVariantList{QVariantMap{{"ConfidentialTypeId", 1}, {"Name", QString("عادی")}}});
    open(&NewMailManager::selectMahramanegi);
    // The picker still offers this level although the server's list lacks it. Choosing it writes
    // no name, calls nobody, and leaves the id at 1 instead of the 2 that this level has.
    choose(u"محرمانه");
    EXPECT_EQ(header().ConfidentialTypeId, 1);
    EXPECT_FALSE(header().ConfidentialTypeName);
    EXPECT_EQ(answers, 0);
}

// Runs the filling of a new letter's defaults and records which letters were reported as finished.
class NewLetterDefaults : public Journey {
protected:
    void load(const Letter& letter)
    {
        // The callback carries its own letter, so done tells which run has finished as well as how
        // many.
        NewMailManagerInstance::getDefaultSenderEmzaParvandeDabirkhane(
            letter, {&owner, [this, letter] { done.push_back(letter); }});
    }

    Object owner;
    std::vector<Letter> done;
};

TEST_F(NewLetterDefaults, ANewLetterTakesTheFirstOfEachList)
{
    signIn();
    const auto letter = std::make_shared<LetterDetailModel>();
    load(letter);
    // Several lists have to arrive first, so the test waits for the callback rather than a fixed
    // number of ticks.
    waitUntil([&] { return !done.empty(); });
    const LetterModel& header = *letter->Letter;
    EXPECT_EQ(header.LetterSenderCode, u"P101");
    EXPECT_EQ(header.ContactNameSender, u"سارا احمدی");
    EXPECT_EQ(header.LetterFolderId, Value(1));
    EXPECT_EQ(header.LetterFolderName, u"پروندهٔ عمومی");
    EXPECT_EQ(header.SecretariatToSecretariatFormatId, 1U);
    EXPECT_EQ(header.SecretariatToSecretariatFormatName, u"دبیرخانهٔ مرکزی، داخلی");
    EXPECT_EQ(header.EmployeePositionSignatureId, Value(101));
    EXPECT_EQ(header.EmployeePositionSignerName, u"سارا احمدی-مدیریت برنامه‌ریزی");
    for (const char* operation : {"GetEmployeePositionSignature", "GetAllSecretariatToSecretariatFormat",
                                  "GetLetterFolder", "GetLetterSenderContact"})
        EXPECT_EQ(server.calls(operation).value(0).arguments["searchText"].toString(), "") << operation;
}

TEST_F(NewLetterDefaults, AnEmptyOrFailedListKeepsItsFieldsAndTheLetterStillComes)
{
    signIn();
    // An empty list and a failing call are tried together. Each leaves its own fields unset, while
    // the secretariat and the signature are still filled in.
    server.answerWith("GetLetterSenderContact", QVariantList());
    server.fault("GetLetterFolder");
    const auto letter = std::make_shared<LetterDetailModel>();
    load(letter);
    waitUntil([&] { return !done.empty(); });
    // Further ticks would let a second callback show up in the count below.
    tick(30);
    ASSERT_EQ(done.size(), 1U);
    EXPECT_FALSE(letter->Letter->ContactNameSender || letter->Letter->LetterSenderCode);
    EXPECT_TRUE(letter->Letter->LetterFolderId.isNull());
    EXPECT_EQ(letter->Letter->SecretariatToSecretariatFormatId, 1U);
    EXPECT_EQ(letter->Letter->EmployeePositionSignatureId, Value(101));
}

TEST_F(NewLetterDefaults, ASecondRunTakesOverAndOnlyItCallsBack)
{
    signIn();
    // Keeps the first run unfinished, so that the second starts while it is still waiting.
    server.hold("GetLetterSenderContact");
    const auto first = std::make_shared<LetterDetailModel>();
    load(first);
    tick(30);
    const auto second = std::make_shared<LetterDetailModel>();
    load(second);
    server.release();
    waitUntil([&] { return !done.empty(); });
    tick(30);
    ASSERT_EQ(done.size(), 1U);
    EXPECT_EQ(done[0], second);
    // The superseded letter gets no sender, even though the held answer arrived after all.
    EXPECT_FALSE(first->Letter->ContactNameSender);
    EXPECT_TRUE(second->Letter->ContactNameSender);

    // Past the time in which the lists are served from the cache.
    Clock::setNow(Clock::now().addSecs(11 * 60));
    // Takes effect because the stored folders are too old by now and must be asked for again.
    server.hold("GetLetterFolder");
    load(first);
    tick(30);
    EXPECT_EQ(done.size(), 1U);
    // Cancelled before the release, so the folders arrive for a run that no longer exists.
    NewMailManagerInstance::cansel();
    server.release();
    tick(60);
    EXPECT_EQ(done.size(), 1U) << "a cancelled run calls nobody";
}

// Tests what NewFileManager passes on to the page of a new letter: a stored draft and the bytes of
// pictures.
class DraftHandOver : public Journey {
protected:
    NewFileManager::PictureDone collect()
    {
        // Keeps the pictures in order of arrival, so both their number and their bytes can be
        // checked.
        return {&owner, [this](const QByteArray& picture) { pictures.push_back(picture); }};
    }

    Object owner;
    std::vector<QByteArray> pictures;
};

TEST_F(DraftHandOver, ADraftIsHandedOverOnce)
{
    const auto draft = std::make_shared<InboxModel>();
    const SharedLink link = NewFileManager::openDraftMainOnNewPage(draft);
    EXPECT_EQ(link->id, "newMail");
    EXPECT_EQ(link->level, -1);
    EXPECT_EQ(NewFileManager::getStoredInboxModelToSend(), draft);
    // The first reading takes the draft out of the store, so the second finds nothing.
    EXPECT_EQ(NewFileManager::getStoredInboxModelToSend(), nullptr);
}

TEST_F(DraftHandOver, PicturesComeWholeFromTheGalleryTheCameraOrTheDesktop)
{
    start();
    // A large picture, so that shrinking it or encoding it again would change the bytes compared
    // below.
    const QByteArray photo = samplePicture({1600, 1200}, {Qt::darkCyan});
    ASSERT_TRUE(Files::write(Files::inPictures("photo.png"), photo));
    NewFileManager::LoadFromGallery(collect());
    tick(20);
    tap("photo.png");
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_EQ(pictures[0], photo) << "neither shrunk nor encoded again";

    NewFileManager::LoadFromGallery(collect());
    tick(20);
    // Leaves the gallery without a choice. The count of 2 further down then stands for the first
    // photo and the camera's.
    pressKey(Qt::Key_Escape);
    Camera::simulate(QImage::fromData(samplePicture({64, 48})));
    NewFileManager::takePhoto(collect());
    tick(20);
    tap("shutter_mc");
    ASSERT_EQ(pictures.size(), 2U) << "leaving the gallery calls nobody";
    // These two bytes begin a JPEG, so the camera's picture arrives encoded.
    EXPECT_TRUE(pictures[1].startsWith("\xFF\xD8"));

    // With neither a camera picture nor a gallery, both calls turn to the files on the desktop.
    Camera::simulate({});
    Gallery::isAvailable = false;
    NewFileManager::takePhoto(collect());
    // With no picture there yet, the call ends without a callback and without waiting for one.
    EXPECT_EQ(pictures.size(), 2U) << "nothing waits on the desktop";
    ASSERT_TRUE(Files::write(Files::inDesktop("back.png"), photo));
    NewFileManager::LoadFromGallery(collect());
    NewFileManager::takePhoto(collect());
    // Both calls deliver the desktop file at once, without a tick, which raises the count from 2
    // to 4.
    ASSERT_EQ(pictures.size(), 4U);
    EXPECT_EQ(pictures[3], photo);
    // This flag is static and outlives the test, so it is set back for the tests that follow.
    Gallery::isAvailable = true;
}

} // namespace orvanta::test
