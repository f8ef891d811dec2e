#include "ReferralJourney.h"
#include "base/Constants.h"
#include "content/Contents.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "controls/PreLoaderQV.h"
#include "orvanta/pages/mails/MailsList.h"
#include "orvanta/pages/newMail/NewMailField.h"
#include "orvanta/pages/search/FullSearchInput.h"
#include "orvanta/pages/search/SearchPage.h"
#include "orvanta/pages/search/SimpleSearchInput.h"
#include "service/webService/types/AdvancedSearchModel.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/webCallers/LetterListRequests.h"

namespace orvanta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Operation names are the keys under which the server logs, holds and refuses calls, so they tell
// which of the two forms sent a request.
const QString bySimple = "AdvancedStringSearchInbox";
const QString byFields = "AdvancedSearchInbox";
/// What the stand-in server says when a test makes it refuse a call.
const QString refused = "خطای آزمایشی سرور";
const QString report = "گزارش";
/// In nearly every letter.
const QString common = "ا";
/// The sender of three letters.
const QString leila = "لیلا فرهمند";

class Search : public ReferralJourney {
protected:
    void openSearch()
    {
        signIn();
        tap("drawer_mc");
        choose(u"جستجو");
    }
    // The simple form comes up first, so the by-field form is reached by a tap on its switch.
    void openFieldSearch()
    {
        openSearch();
        tap("advance_mc");
    }

    // Looks the row up on each call. Both forms have a row named f_subject_mc, so the same name
    // reaches the row of whichever form is shown.
    static NewMailField& field(const QString& name) { return find<NewMailField>(name); }
    // Reads the page's live criteria rather than what was last sent. lastCriteria gives the sent
    // side.
    static AdvancedSearchModel& criteria() { return *FullSearchInput::criteria; }
    void typeInto(const QString& name, const QString& words) { fill(*field(name).contentMC, words); }
    void tapSearch() { tap(find<SearchInput>().part("search_mc")); }
    void searchSimply(const QString& words)
    {
        typeInto("f_subject_mc", words);
        tapSearch();
    }

    static int rowCount() { return int(findAll<SingleMailItem>().size()); }
    static QString subjectOf(int index) { return *row(index).mail()->Subject; }
    /// Up the list, from near the bottom of the screen.
    void fling() { drag({500, 1300}, {500, 1000}, 6); }
    // Fourteen flings of 300 units each. Tests that need the true end of the list compare the row
    // count or the pages asked afterwards.
    void flingToEnd()
    {
        for (int time = 0; time < 14; ++time)
            fling();
    }

    // Gives the page numbers in the order they were asked for, so a repeated, skipped or late page
    // shows up in a comparison. The page size is checked on the way, for both forms.
    std::vector<int> pagesAsked(const QString& operation) const
    {
        std::vector<int> pages;
        for (const server::Call& call : server.calls(operation)) {
            EXPECT_EQ(call.arguments["pageSize"], 4);
            pages.push_back(call.arguments["pageIndex"].toInt());
        }
        return pages;
    }
    // Needs at least one logged field search, as last() on an empty list is invalid.
    QVariantMap lastCriteria() const { return server.calls(byFields).last().arguments["criteria"].toMap(); }

    /// What the server finds for the words, asked for apart from the page.
    quint32 totalFound(const QString& words)
    {
        const auto request = make<AdvancedStringSearchInbox>();
        request->load(0, 4, words);
        waitUntil([&] { return request->hasData(); });
        // Drops this request from the log, so that tests counting pages afterwards see the page's
        // own calls. Calling this in mid-test would also drop those.
        server.forgetCalls();
        return request->itemCount;
    }
};

TEST_F(Search, ScreensOfTheSimpleSearchWhichFindsLettersFourAtATimeAndOpensOne)
{
    openSearch();
    EXPECT_EQ(pageId(), "jostejoo");
    const quint32 total = totalFound(report);
    // More than nine letters means at least three pages, so scrolling has to fetch more than one
    // further page.
    ASSERT_GT(total, 9u);
    savePicture("search-simple");

    // The keyboard is open on the text as soon as the page shows.
    EXPECT_EQ(editorText(), "");
    tapSearch();
    EXPECT_THAT(pagesAsked(bySimple), IsEmpty()) << "nothing is typed";
    searchSimply(report);
    EXPECT_EQ(server.calls(bySimple).at(0).arguments["searchText"], report);
    savePicture("search-simple-results");
    flingToEnd();
    // Rounds up to whole pages: 10 letters give 13 / 4 = 3 pages, 12 give 3 and 13 give 4. The
    // list then holds 0, 1, 2 and so on, so the comparison also fails if a page past the end is
    // asked for.
    std::vector<int> expected(std::size_t((total + 3) / 4));
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(pagesAsked(bySimple), expected);
    EXPECT_EQ(rowCount(), int(total));
    for (int index = 0; index < rowCount(); ++index)
        EXPECT_TRUE(row(index).mail()->isLoadedBySearch) << index;

    // Taken before the tap, since the tap leaves the page and the list is empty on return.
    const auto mail = row(rowCount() - 1).mail();
    tap(row(rowCount() - 1));
    EXPECT_EQ(pageId(), "single_mails");
    EXPECT_EQ(Contents::getPage("single_mails")->content, *mail->LetterCode);
    EXPECT_TRUE(mail->isLoadedBySearch);
    EXPECT_TRUE(shows(*mail->Subject));

    pressKey(Qt::Key_Escape);
    EXPECT_EQ(pageId(), "jostejoo");
    // Going back gives a fresh page: neither the typed words nor the letters found are kept.
    EXPECT_EQ(field("f_subject_mc").text(), "");
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(Search, ADragOnAResultOpensNothing)
{
    openSearch();
    searchSimply(report);
    ASSERT_GT(rowCount(), 0);
    swipe(row(0), -300);
    swipe(row(0), 300);
    // Beyond the two swipes, this drag goes 150 units down from the middle of the row, the
    // movement of someone scrolling.
    const QPointF middle = row(0).stageBounds().center();
    drag(middle, middle + QPointF(0, 150), 10, 8);
    EXPECT_EQ(pageId(), "jostejoo");

    // A plain tap on the same row does open it, which shows that the row was live during the
    // drags.
    tap(row(0));
    EXPECT_EQ(pageId(), "single_mails");
}

TEST_F(Search, AnEmptyResultShowsNoRowAndNoMessage)
{
    openSearch();
    searchSimply("واژه‌ای که در هیچ نامه‌ای نیست");
    EXPECT_EQ(rowCount(), 0);
    EXPECT_FALSE(PopMenu2::isOpen());
    EXPECT_FALSE(shows(text("no_mail_is_here")));
    // One request for page 0 and no second one: an empty first page ends the search.
    EXPECT_THAT(pagesAsked(bySimple), ElementsAre(0));
}

TEST_F(Search, TheReturnKeySearchesAsTheButtonDoes)
{
    openSearch();
    pressKey(Qt::Key_Return);
    // Gives a wrongly sent search the time to reach the server before the log is checked.
    tick();
    EXPECT_THAT(pagesAsked(bySimple), IsEmpty()) << "nothing is typed";
    field("f_subject_mc").activeKeyBoard();
    type(report);
    pressKey(Qt::Key_Return);
    waitUntil([&] { return rowCount() > 0; });
    ASSERT_THAT(pagesAsked(bySimple), Not(IsEmpty()));
    EXPECT_EQ(pagesAsked(bySimple).front(), 0);
    EXPECT_EQ(server.calls(bySimple).at(0).arguments["searchText"], report);
}

TEST_F(Search, TheModeLastShownOutlivesThePage)
{
    openFieldSearch();
    EXPECT_EQ(SearchPage::mode, SearchPage::Mode::Fields);
    // Leaving for another page and coming back through the drawer shows that the mode is not tied
    // to one visit.
    openPage("mizKaar");
    tap("drawer_mc");
    choose(u"جستجو");
    EXPECT_TRUE(has("letter_type_mc"));
    EXPECT_FALSE(has("simple_form_mc"));
    tap("simple_mc");
    EXPECT_TRUE(has("simple_form_mc"));
    EXPECT_FALSE(has("letter_type_mc"));
}

TEST_F(Search, AfterASwitchOfModeTheListAsksForNothingMore)
{
    openSearch();
    // Over 20 letters means at least six pages, so there is more to fetch after the first search.
    // Without that, a list that asks for nothing would prove nothing.
    ASSERT_GT(totalFound(common), 20u);
    searchSimply(common);
    const qsizetype asked = server.calls(bySimple).size();
    tap("advance_mc");
    flingToEnd();
    EXPECT_THAT(pagesAsked(byFields), IsEmpty());
    tap("simple_mc");
    flingToEnd();
    EXPECT_EQ(server.calls(bySimple).size(), asked) << "the simple form does not take up its old search either";

    // A page on its way is cut off, and its loading animation goes.
    tapSearch();
    // Set after the search tap, so the first page arrives and a later one, asked for by scrolling,
    // is the one held. The loop stops as soon as a call is held.
    server.hold(bySimple);
    for (int time = 0; time < 8 && server.heldCount() == 0; ++time)
        fling();
    ASSERT_EQ(findAll<PreLoaderQV>("detector_mc/preloader_mc").size(), 1u);
    const qsizetype withHeld = server.calls(bySimple).size();
    tap("advance_mc");
    EXPECT_EQ(server.heldCount(), 0);
    EXPECT_THAT(findAll<PreLoaderQV>("detector_mc/preloader_mc"), IsEmpty());
    flingToEnd();
    EXPECT_THAT(pagesAsked(byFields), IsEmpty());
    EXPECT_EQ(server.calls(bySimple).size(), withHeld);

    // The letters of the simple search are still listed after the switch, until the first page of
    // the field search takes their place.
    const SingleMailItem* old = &row(0);
    tapSearch();
    EXPECT_NE(&row(0), old) << "a new first page replaces the letters";
    EXPECT_THAT(pagesAsked(byFields), ElementsAre(0));
}

TEST_F(Search, FailuresShowTheMessageAndEndTheSearch)
{
    openSearch();
    searchSimply(common);
    // Copies of the subjects, to compare with the rows after the refused search.
    const std::vector<QString> before{subjectOf(0), subjectOf(1)};

    server.fault(bySimple);
    tapSearch();
    EXPECT_TRUE(shows(refused));
    // The search button is absent while a search is waiting, so its presence shows that the form
    // is ready again.
    EXPECT_TRUE(has("simple_form_mc/search_mc"));
    EXPECT_EQ(subjectOf(0), before[0]) << "the list keeps what it showed";
    pressKey(Qt::Key_Escape);
    const std::size_t asked = server.calls(bySimple).size();
    flingToEnd();
    EXPECT_EQ(server.calls(bySimple).size(), asked) << "the failed search does not go on with the old letters";

    tapSearch();
    // The search just before this succeeds, so the refusal hits a later page instead of the first
    // one.
    server.fault(bySimple);
    for (int time = 0; time < 8 && !PopMenu2::isOpen(); ++time)
        fling();
    EXPECT_TRUE(shows(refused));
    pressKey(Qt::Key_Escape);
    const QList<server::Call> calls = server.calls(bySimple);
    flingToEnd();
    EXPECT_EQ(server.calls(bySimple).size(), calls.size());
    ASSERT_FALSE(calls.back().fault.isEmpty());
    // If page 2 is the one refused, pages 0 and 1 have come and 4 * 2 = 8 rows remain.
    EXPECT_EQ(rowCount(), 4 * calls.back().arguments["pageIndex"].toInt()) << "rows of the pages that came";
    EXPECT_THAT(findAll<PreLoaderQV>("detector_mc/preloader_mc"), IsEmpty());
    server.forgetCalls();
    tapSearch();
    EXPECT_EQ(pagesAsked(bySimple).front(), 0) << "a new search starts over";
}

// Criteria are read afresh for each page, not frozen when the search starts.
TEST_F(Search, FieldSearchSendsTheRowsAsTheyAreAtEachPage)
{
    openFieldSearch();
    tapSearch();
    // Untouched rows go out as empty text, 0 or "None", while dates and the sender go out as null.
    const QVariantMap empty = lastCriteria();
    EXPECT_EQ(empty["Subject"], "");
    EXPECT_EQ(empty["LetterNumber"], "");
    EXPECT_EQ(empty["LetterId"], 0);
    EXPECT_EQ(empty["LetterType"], "None");
    EXPECT_TRUE(empty["StartLetterDate"].isNull());
    EXPECT_TRUE(empty["EndLetterDate"].isNull());
    EXPECT_TRUE(empty["LetterSender"].isNull());
    EXPECT_THAT(pagesAsked(byFields), ElementsAre(0));
    EXPECT_GT(rowCount(), 0);

    const struct {
        const char* tracking;
        int sent;
    } trackings[] = {{"12", 12}, {"۴۷", 47}, {"12x", 0}, {"", 0}, {"-3", 0}, {"2.5", 0}};
    for (const auto& [tracking, sent] : trackings) {
        typeInto("letter_mc", tracking);
        tapSearch();
        EXPECT_EQ(lastCriteria()["LetterId"], sent) << tracking;
    }
    typeInto("letter_mc", "");

    typeInto("f_subject_mc", report);
    tapSearch();
    // The rows change after the first page has come, with no new tap on search. Page 1 must then
    // carry the new subject, and the number with its Persian digits turned into 14.
    typeInto("f_subject_mc", "طرح");
    typeInto("letterNumber_mc", "۱۴");
    server.forgetCalls();
    flingToEnd();
    ASSERT_FALSE(server.calls(byFields).isEmpty());
    EXPECT_EQ(server.calls(byFields).at(0).arguments["pageIndex"], 1);
    EXPECT_EQ(lastCriteria()["Subject"], "طرح");
    EXPECT_EQ(lastCriteria()["LetterNumber"], "14");

    const auto mail = row(rowCount() - 1).mail();
    tap(row(rowCount() - 1));
    EXPECT_EQ(pageId(), "single_mails");
    EXPECT_EQ(Contents::getPage("single_mails")->content, *mail->LetterCode);
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(has("letter_type_mc")) << "back in the same mode";
    EXPECT_EQ(field("f_subject_mc").text(), "");
}

TEST_F(Search, PickedRowsClearOnTheNextTapAndOpenTheirListOnTheOneAfter)
{
    openFieldSearch();
    const struct {
        const char* row;
        QString entry;
        // A function rather than a value, because the criterion is read twice: once after the
        // choice and once after it is cleared.
        std::function<Value()> criterion;
        Value chosen;
    } rows[] = {
        {"sender_mc", leila, [] { return Value(criteria().LetterSender); }, "P502"},
        {"receiver_mc", reza, [] { return Value(criteria().LetterFirstReceiver); }, "P201"},
        {"dabirkhane_mc", "دبیرخانهٔ مرکزی، وارده", [] { return criteria().SecretariatToSecretariatFormatId; }, 2},
        {"letter_type_mc", text("lettertype_external"), [] { return Value(criteria().LetterType); }, "External"},
    };
    for (const auto& [name, entry, criterion, chosen] : rows) {
        SCOPED_TRACE(name);
        tap(field(name));
        EXPECT_TRUE(shows(text("search_title")));
        chooseFromList(entry);
        EXPECT_FALSE(PopMenu2::isOpen());
        EXPECT_EQ(field(name).text(), entry);
        EXPECT_EQ(criterion(), chosen);

        // A filled row is emptied by this tap without opening its list. The tap after it finds the
        // row empty and opens the list, and Escape then leaves it empty for the searches below.
        tap(field(name));
        EXPECT_FALSE(PopMenu2::isOpen());
        EXPECT_EQ(field(name).text(), "");
        EXPECT_TRUE(criterion().isNull());
        tap(field(name));
        EXPECT_TRUE(PopMenu2::isOpen());
        pressKey(Qt::Key_Escape);
    }

    tap(field("sender_mc"));
    chooseFromList(leila);
    tap(field("letter_type_mc"));
    chooseFromList(text("lettertype_indoor"));
    tapSearch();
    EXPECT_EQ(lastCriteria()["LetterSender"], "P502");
    EXPECT_EQ(lastCriteria()["LetterType"], "Indoor");
    // The receiver chosen in the loop was cleared there, so it must not be sent.
    EXPECT_TRUE(lastCriteria()["LetterFirstReceiver"].isNull());
    EXPECT_EQ(criteria().letterSenderCashedName, leila);
}

TEST_F(Search, ScreensOfTheListsOfTheFieldSearch)
{
    openFieldSearch();
    savePicture("search-fields");
    // Holding the answer keeps the page in its waiting state long enough for the picture.
    server.hold("GetReferReceiverContact");
    tap(field("receiver_mc"));
    savePicture("search-wait-for-list");
    server.release();
    tick(ticksAfterAction);
    // A department heads its people and cannot be chosen.
    const std::vector<PopButton*> entries = findAll<PopButton>();
    // Searched by a part of the title, so that the exact comparison below can fail with the real
    // title shown.
    const auto heading =
        std::ranges::find_if(entries, [](const PopButton* button) { return button->title.contains(u"حوزهٔ مدیرعامل"); });
    ASSERT_NE(heading, entries.end());
    EXPECT_FALSE((*heading)->mouseEnabled());
    EXPECT_EQ((*heading)->title, "حوزهٔ مدیرعامل") << "as the referral's picker heads it";
    savePicture("search-receivers");
    searchFor("محمدی");
    EXPECT_EQ(server.calls("GetReferReceiverContact").last().arguments["searchText"], "محمدی");
    chooseFromList(ali);
    EXPECT_EQ(field("receiver_mc").text(), ali);

    tap(field("letter_type_mc"));
    savePicture("search-letter-types");
    chooseFromList(text("lettertype_external"));
    tap(field("sender_mc"));
    chooseFromList(leila);
    savePicture("search-fields-filled");
    tapSearch();
    EXPECT_EQ(lastCriteria()["LetterFirstReceiver"].toString(), "P202") << "the last of the namesakes";
    EXPECT_EQ(lastCriteria()["LetterType"], "External");

    // The typed rows of the hidden form leave no input behind.
    tap("simple_mc");
    savePicture("search-simple-after-fields");
    EXPECT_FALSE(shows(leila));
}

TEST_F(Search, BackingOutOfAListCancelsItAndKeepsTheCriteria)
{
    openFieldSearch();
    tap(field("sender_mc"));
    chooseFromList(leila);
    server.hold("GetReferReceiverContact");
    tap(field("receiver_mc"));
    pressKey(Qt::Key_Escape);
    // Escape withdraws the waiting request itself, so a late answer cannot open the list.
    EXPECT_EQ(server.heldCount(), 0);
    EXPECT_FALSE(PopMenu2::isOpen());
    EXPECT_EQ(criteria().LetterSender, "P502");

    server.fault("GetReferReceiverContact");
    tap(field("receiver_mc"));
    EXPECT_TRUE(shows(refused));
    EXPECT_TRUE(has("full_form_mc/search_mc"));
    EXPECT_EQ(criteria().LetterSender, "P502");
}

TEST_F(Search, ADateThatCannotBeHadLeavesTheFormIdle)
{
    openFieldSearch();
    // The held search hides the button and is never answered here. Seeing the button again after
    // the refused date shows that the form no longer waits for either call.
    server.hold(byFields);
    tapSearch();
    EXPECT_FALSE(has("full_form_mc/search_mc"));
    server.fault("GetServerDateTime");
    tap(field("dateFrom_mc"));
    EXPECT_TRUE(shows(refused)) << "a refusal is worded by the server";
    EXPECT_FALSE(shows(text("no_internet")));
    EXPECT_TRUE(has("full_form_mc/search_mc"));
    EXPECT_FALSE(criteria().StartLetterDate);
}

TEST_F(Search, ScreensOfTheDatesWhichSpanWholeDays)
{
    // Comes before the page opens, since the start and end of a day depend on the local time zone.
    Sandbox::setTimeZone("Asia/Tehran");
    openFieldSearch();
    tap(field("dateFrom_mc"));
    savePicture("search-date");
    const QDateTime day = tapLastDay();
    EXPECT_FALSE(PopMenu2::isOpen());
    tap(field("DateTo_mc"));
    EXPECT_EQ(tapLastDay(), day);
    savePicture("search-dates-chosen");

    // Picking the same day at both ends still covers all of it, from its start to 23:59:59.
    // startOfDay is used because a clock change can make a day begin later than midnight.
    EXPECT_EQ(criteria().StartLetterDate, day.date().startOfDay());
    EXPECT_EQ(criteria().EndLetterDate, QDateTime(day.date(), QTime(23, 59, 59)));
    const QString solar = Constants::dateToShamsiString(day, false);
    // The fields are compared with this same conversion, so its form is checked on its own: no
    // time after the date, and /5 rather than /05.
    EXPECT_FALSE(solar.contains(' '));
    EXPECT_FALSE(solar.contains("/0"));
    EXPECT_EQ(field("dateFrom_mc").text(), solar);
    EXPECT_EQ(field("DateTo_mc").text(), solar);
    tapSearch();
    EXPECT_EQ(lastCriteria()["StartLetterDate"].toDateTime(), day.date().startOfDay());
    EXPECT_EQ(lastCriteria()["EndLetterDate"].toDateTime(), QDateTime(day.date(), QTime(23, 59, 59)));

    tap(field("dateFrom_mc"));
    EXPECT_FALSE(PopMenu2::isOpen());
    EXPECT_FALSE(criteria().StartLetterDate);
    EXPECT_EQ(field("dateFrom_mc").text(), "");
    // Clearing one end of the span leaves the other as it was.
    EXPECT_EQ(field("DateTo_mc").text(), solar);

    tap(field("dateFrom_mc"));
    choose(text("cansel_date"));
    EXPECT_FALSE(PopMenu2::isOpen());
    EXPECT_FALSE(criteria().StartLetterDate);
    // The cancelled pick left the row empty, so this tap opens the dates again instead of
    // clearing.
    tap(field("dateFrom_mc"));
    choose(text("back"));
    EXPECT_FALSE(PopMenu2::isOpen());
}

} // namespace
} // namespace orvanta::test
