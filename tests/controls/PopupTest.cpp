/*
 * Drives the pop-up dialogs on a simulated stage and checks what they answer, where their parts
 * lie and which colours are drawn. The fixture loads the texts, registers the titles that count as
 * ways back and places both dialog skins over a plain screen. A test then opens a dialog through
 * the fixture or Hints, lets ticks pass, acts by key, tap or drag, and reads the outcome. Answers
 * gather in one list that lives as long as the test, so a test that opens several dialogs must
 * clear the list or count across them. Hints appear in the second skin, which covers the first and
 * takes the back key before it. The last test saves pictures of typical dialogs.
 */
#include "base/Obj.h"
#include "base/soundPlayer/SoundPlayer.h"
#include "content/Contents.h"
#include "content/Lang.h"
#include "controls/Capture.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/PreLoaderQV.h"
#include "controls/Tones.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopField.h"
#include "controls/popForm/PopFieldDate.h"
#include "controls/popForm/PopFieldTime.h"
#include "controls/popForm/PopMenuContenDisplay.h"
#include "platform/events/Turn.h"
#include "platform/media/SoundChannel.h"
#include "platform/storage/Files.h"
#include "platform/values/Dates.h"
#include "support/Backdrop.h"
#include "support/Test.h"

namespace orvanta::test {

namespace {

using testing::Contains;
using testing::ElementsAre;

// Object is a base so that the fixture can be named as the owner of the callbacks and event
// listeners that the tests hand out with `this`.
class Popup : public StageTest, public Object {
protected:
    void SetUp() override
    {
        // The texts must be loaded before the next lines look them up, because the back and no
        // titles registered here are what the dialogs later match their entries against.
        Lang::load();
        back = Lang::t("back");
        PopMenu::backEnable(back);
        PopMenu::staticCanselEnabled({back, Lang::t("no")});
        measureStage();
        // PopMenu2 is placed after PopMenu1 and therefore lies above it; the tests of stacking and
        // of the back key depend on this order.
        showArt(R"(<rect x="-far" y="-far" w="2*far" h="2*far" fill="ground"/>
                   <rect x="-far" y="-far" w="2*far" h="far+topBar" fill="primary"/>
                   <label text="کارتابل" style="title" color="white" right="990" w="400" h="topBar"/>
                   <use symbol="PopMenu1"/>
                   <use symbol="PopMenu2"/>)");
    }

    // Appends each answer instead of keeping the latest one, so a dialog that answers twice shows
    // up as a list of two.
    PopAnswer record()
    {
        return {this, [this](const PopMenuEvent& answer) { answers.push_back(answer); }};
    }

    // Opens the first skin and runs fifteen ticks before returning, so the caller acts on a dialog
    // that has had time to appear. A dialog that is still open is simply replaced; several tests
    // call this repeatedly without closing.
    void open(const PopMenuContent& content, const QString& title = "عنوان")
    {
        PopMenu1::popUp(title, {}, content, 0, record());
        tick(15);
    }

    // Gives each entry its index as ID, counting from 0: the entry titled with 2 answers 2, and
    // the last of 60 entries carries 59.
    static PopEntries numbered(int count, int look = PopLook::choice)
    {
        PopEntries entries;
        for (int index = 0; index < count; ++index)
            entries.emplace_back(PopButtonData{QString("ردیف %1").arg(index), look, index});
        return entries;
    }

    /// An inner object.
    static std::shared_ptr<Clip> box(double height)
    {
        auto clip = make<Clip>();
        // The rectangle runs from -450 to 450 across and downwards from 0, so the origin is the
        // middle of the top edge and the width equals the 900 of the button column.
        clip->graphics().fillRect({-450, 0, 900, height}, rgb(0xE3EBF5));
        return clip;
    }

    void picture(const QString& name)
    {
        // The picture is saved ahead of the checks, so it is there to look at when one of them
        // fails.
        tick(15);
        savePicture("popup-" + name);
        // While the second skin is open it covers the first, so its card is the one to measure;
        // otherwise the card of the first skin is.
        const QRectF card = find(PopMenu2::isOpen() ? "popfakeBack_mc" : "card_mc").stageBounds();
        EXPECT_TRUE(stage().visibleArea().contains(card)) << name.toStdString();
        // The card's middle must lie at 683, half of 1366, give or take one unit.
        EXPECT_NEAR(card.center().y(), 1366 / 2, 1) << name.toStdString();
    }

    QString back;
    std::vector<PopMenuEvent> answers;
};

// Makes an entry that may stand beside another in one row. It sets no ID, in contrast to the
// entries from numbered().
PopButtonData sharing(const QString& title, int look = PopLook::ordinary)
{
    return {.title = title, .buttonFrame = look, .singleLine = true};
}

} // namespace

TEST_F(Popup, EachWayOfChoosingGivesItsOwnAnswer)
{
    // Entries given as bare titles answer with their place in the list, and the gap and the hidden
    // entry count as places: back is 0, the gap 1, the hidden entry 2, so the next title answers
    // 3. The last entry brings its own ID 0, which wins over its place 4.
    const PopEntries plain{back, "", PopButtonData{"پنهان", PopLook::hidden}, "الف", PopButtonData{"جیم", 2, 0}};
    // One entry has an ID and the other has none, which shows that an entry given as PopButtonData
    // without an ID answers with an empty value and not with its place.
    const PopEntries described{PopButtonData{back, PopLook::back, 5}, PopButtonData{Lang::t("no")}};
    // The entry's ID, not its title, equals the back title. Tapping it must leave no answer, since
    // the case expects a single one and that one carries the back title from the Escape that
    // follows.
    const PopEntries byId{PopButtonData{"بستن", PopLook::ordinary, back, false}};
    // Wraps a key press as a function for the table, so that it happens when the case runs and not
    // while the table is built. The key code is captured by value because the parameter is gone by
    // then.
    const auto key = [this](Qt::Key code) { return [=, this] { pressKey(code); }; };
    // The way of leaving decides the form of the ID. Tapping back gives 0 or the entry's own 5,
    // while a key gives the back title itself or the ID as the text "5". With both a back and a no
    // entry present, the close mark answers as no but the keys answer as back. A tap 30 units
    // below the card counts as going back.
    const struct {
        PopEntries buttons;
        std::function<void()> act;
        Value id;
        QString title;
    } cases[] = {
        {plain, [&] { choose(back); }, 0, back},
        {plain, [&] { choose(u"الف"); }, 3, "الف"},
        {plain, [&] { choose(u"جیم"); }, 0, "جیم"},
        {plain, key(Qt::Key_Escape), back, back},
        {plain, key(Qt::Key_Backspace), back, back},
        {plain, [&] { tap(512, find("card_mc").stageBounds().bottom() + 30); }, back, back},
        {plain, [&] { tap("cancel_mc"); }, back, back},
        {described, [&] { choose(back); }, 5, back},
        {described, key(Qt::Key_PageUp), "5", back},
        {described, [&] { tap("cancel_mc"); }, {}, Lang::t("no")},
        {byId, [&] { choose(u"بستن"), pressKey(Qt::Key_Escape); }, back, back},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        open({.buttonList = test.buttons});
        test.act();
        // An assertion that stops the test, because the next lines index the first answer.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].buttonID, test.id);
        EXPECT_EQ(answers[0].buttonTitle, test.title);
        EXPECT_TRUE(answers[0].field.contains(u"0"));
        EXPECT_FALSE(PopMenu1::ME1->visible());
        // Without this the next case would find the answer of this one in front of its own.
        answers.clear();
    }
}

TEST_F(Popup, AnInnerObjectsWayBackShowsTheCloseMarkWhichTapsIt)
{
    int tapped = 0;
    // Builds an inner form with one button, in the middle of a 300 high box, that counts its taps.
    // Title and visibility vary because both decide whether the dialog takes the button for a way
    // back.
    const auto formWith = [&](const QString& title, bool shown) {
        auto form = box(300);
        auto button = make<PopButton>(title);
        button->setPosition({200, 150});
        button->setVisible(shown);
        button->on(MouseEvent::CLICK, this, [&] { ++tapped; });
        form->addChild(button);
        return form;
    };
    // The close mark appears for an inner button that has the back title and is visible. A hidden
    // one, one with another title, or a form without a button leaves the dialog unmarked.
    const struct {
        std::shared_ptr<Clip> inner;
        PopEntries buttons;
        bool marked;
    } cases[] = {
        {formWith(back, true), {}, true},
        {formWith(back, false), {}, false},
        {formWith("ارسال", true), {}, false},
        {box(300), {}, false},
        // The dialog's own entry comes first.
        {formWith(back, true), {back}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        tapped = 0;
        open({.buttonList = test.buttons, .displayObject = test.inner});
        ASSERT_EQ(has("cancel_mc"), test.marked);
        if (!test.marked)
            continue;
        tap("cancel_mc");
        // When the dialog has its own back entry, the mark answers through that entry and leaves
        // the inner button alone: no tap, one answer. Otherwise it taps the inner button and the
        // dialog itself answers nothing.
        EXPECT_EQ(tapped, test.buttons.empty() ? 1 : 0);
        EXPECT_EQ(answers.size(), test.buttons.empty() ? 0u : 1u);
        answers.clear();
        // This Escape must not record an answer in the first case: the unmarked cases that follow
        // do not clear the list, and the last case expects to find just one.
        pressKey(Qt::Key_Escape);
    }
}

TEST_F(Popup, ADoubleClickAnswersOnce)
{
    int accepted = 0;
    Hints::ask("حذف", "نامه حذف شود؟", {this, [&] { ++accepted; }});
    tick(15);
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(Hints::isOpen()) << "a question has no back entry";

    // The place is read before the first tap, so that the second tap can aim at the same point
    // without looking the button up in a dialog that is closing.
    const QPointF yes = areaOf(Lang::t("yes")).center();
    // One tick after the tap keeps the dialog on screen while it closes. The assertion between the
    // taps confirms this; if the dialog were already gone, the second tap would prove nothing.
    ticksAfterAction = 1;
    tap(yes);
    ASSERT_TRUE(PopMenu2::ME2->visible());
    tap(yes);
    EXPECT_EQ(accepted, 1);

    Hints::ask("حذف", "نامه حذف شود؟", {this, [&] { ++accepted; }});
    tick(15);
    choose(Lang::t("no"));
    // Still one tick after an action here, so isOpen() must turn false on the choice itself and
    // not when the dialog has finished disappearing.
    EXPECT_FALSE(Hints::isOpen());
    EXPECT_EQ(accepted, 1);
}

TEST_F(Popup, ACallbackMayOpenTheNextDialogWithoutAClosing)
{
    std::vector<std::string> events;
    for (const EventType type : {PopMenuEvent::POP_SHOWS, PopMenuEvent::POP_BUTTON_SELECTED, PopMenuEvent::POP_CLOSED})
        PopMenu1::popDispatcher().on(type, this, [&](Event& event) { events.push_back(event.type()); });
    const auto inner = box(100);
    // Runs inside the answer of the first dialog. That dialog must already count as closed at this
    // point, and opening another from here must not be undone by the rest of the first one's
    // closing.
    const auto next = [&] {
        EXPECT_FALSE(PopMenu1::isOpen());
        PopMenu1::popUp({}, {}, {.buttonList = {"دوم"}, .displayObject = inner});
    };
    PopMenu1::popUp({}, {}, {.buttonList = {"نخست"}}, 0, {this, next});
    tick(15);
    choose(u"نخست");
    // The inner object is on the stage while the second dialog shows, which proves that the first
    // one's closing did not take it away; after the second choice it must be off the stage.
    EXPECT_NE(inner->stage(), nullptr);
    choose(u"دوم");
    EXPECT_EQ(inner->stage(), nullptr);
    // One opening, two choices, one closing: the second dialog takes over without a closing in
    // between and without announcing itself as newly shown.
    EXPECT_THAT(events, ElementsAre("popMenuShows", "buttonSelecte", "buttonSelecte", "popClosed"));

    events.clear();
    // The menu is closed already, yet a further close() still reports one closing.
    PopMenu1::close();
    tick(5);
    EXPECT_THAT(events, ElementsAre("popClosed"));
}

TEST_F(Popup, TheSecondSkinLiesOnTopAndTakesTheBackKeyFirst)
{
    // This menu is opened but never added to the stage. It has a back entry and shares the
    // recorder, so if it reacted to the back key the answer count below would be off.
    const auto discarded = makeSymbol<PopMenu>("PopDropDown");
    discarded->popUp2({}, {}, {.buttonList = {back}}, 0, record());
    open({.buttonList = {back}, .displayObject = box(900)});
    Hints::show("پیام");
    tick(15);
    // The capture must show the ground colour at a point in the middle of the stage, although two
    // pop-ups are open by now.
    EXPECT_EQ(Capture::captueStage()->bitmapData()->pixel(512, 900), rgb(0xF3F5F8)) << "no pop-up is captured";
    EXPECT_EQ(colorAt(find("popfakeBack_mc").stageBounds().topLeft() + QPointF(200, 30)), QColor(Qt::white));

    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(PopMenu2::isOpen());
    EXPECT_TRUE(PopMenu1::isOpen());
    // The second Escape closes the first skin and gives the one answer. The third finds no dialog
    // on the stage, and the discarded menu must ignore it and stay shown.
    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(discarded->show);
}

TEST_F(Popup, AMenuThatClosesIntoADialogIsLeftOutOfItsBackdrop)
{
    const auto menu = makeSymbol<PopMenu>("PopDropDown");
    stage().addChild(menu);
    menu->setPosition({300, 200});
    // Takes a new capture on each call and reads it at the menu's centre, so the same check works
    // while the menu is open and while it is closing.
    const auto capturedInMenu = [&] {
        const QPoint inMenu = menu->stageBounds().center().toPoint();
        return Capture::captueStage()->bitmapData()->pixel(inMenu.x(), inMenu.y());
    };
    // Called while the menu is still visible but on its way out. The capture must leave it out
    // already, or the dialog opened here would keep a picture of the menu behind it after the menu
    // has gone.
    const auto openDialog = [&](const PopMenuEvent&) {
        EXPECT_EQ(capturedInMenu(), rgb(0xF3F5F8));
        PopMenu1::popUp({}, {}, {.buttonList = {back}});
    };
    menu->popUp2({}, {}, {.buttonList = {"الف", "ب"}}, 0, {this, openDialog});
    tick(15);
    ASSERT_TRUE(menu->visible());
    EXPECT_NE(capturedInMenu(), rgb(0xF3F5F8)) << "an open menu stays";
    // With no ticks after the action, the checks below see the menu in the middle of its closing.
    ticksAfterAction = 0;
    choose(u"الف");
    EXPECT_TRUE(PopMenu1::isOpen());
    EXPECT_TRUE(menu->visible()) << "it goes on closing";
    tick(15);
    EXPECT_FALSE(menu->visible());
}

TEST_F(Popup, ADialogThatGivesWayInTheSameTurnSharesItsBackdropWhileNothingBeneathChanges)
{
    // Fetches the picture behind the second skin. There must be exactly one child, so backdrops do
    // not pile up when dialogs replace each other, and the cast throws if that child is not a
    // Bitmap.
    const auto backdrop = [] {
        const Container& area = *Obj::getDeep("fadeItems_mc", PopMenu2::ME2.get());
        EXPECT_EQ(area.numChildren(), 1);
        return dynamic_cast<const Bitmap&>(*area.childAt(0)).bitmapData();
    };
    SharedBitmapData waited;
    // Everything inside counts as one turn, which is the condition for sharing a backdrop. The
    // first replacement keeps it; adding a box to the stage between two openings forces a new one.
    runTurn([&] {
        Hints::pleaseWait();
        waited = backdrop();
        PopMenu2::popUp("عنوان", {}, {.buttonList = {back}});
        EXPECT_EQ(backdrop(), waited) << "the answer came in the same turn, over the same screen";
        stage().addChild(box(300));
        PopMenu2::popUp("عنوان", {}, {.buttonList = {back}});
        EXPECT_NE(backdrop(), waited) << "something beneath has changed";
        // Kept again, so that the check after the tick compares with the latest backdrop and not
        // with the first.
        waited = backdrop();
    });
    tick();
    PopMenu2::popUp("عنوان", {}, {.buttonList = {back}});
    EXPECT_NE(backdrop(), waited) << "a later turn may have changed what no display object shows";
}

TEST_F(Popup, HintsCloseByTheirOwnTimers)
{
    Hints::noInternet();
    // The hint has to close between 19,900 and 20,100: it is still there at the first mark and
    // gone 200 later.
    wait(19'900);
    EXPECT_TRUE(shows(Lang::t("no_internet")));
    wait(200);
    EXPECT_FALSE(Hints::isOpen());

    Hints::show("پیام");
    wait(15'000);
    // The wait hint replaces a message that has already run for 15,000. Its own limit of about
    // 40,000 counts from here, and the timer left by the message must not close it early.
    Hints::pleaseWait();
    wait(39'900);
    EXPECT_TRUE(Hints::isOpen());
    wait(200);
    EXPECT_FALSE(Hints::isOpen());

    Hints::pleaseWait(record());
    // The limit has passed when Escape is pressed. Whatever the timer and the key do between them,
    // the callback may be called just once.
    wait(41'000);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Popup, ASelectorSearchesChoosesOrGoesBack)
{
    QStringList searches;
    // A selector takes two callbacks: the recorder gets the chosen row, and the second gets the
    // text to search for.
    const auto select = [&] {
        Hints::selector("گیرنده", {}, numbered(3), record(), {this, [&](const QString& text) { searches << text; }});
        tick(15);
    };
    select();
    // Eight units above the field's lower edge and 100 in from its left, which puts the tap on the
    // part of the row that takes typing.
    tap(find<PopField>().stageBounds().bottomLeft() + QPointF(100, -8));
    type(u"رضاا");
    // In a plain dialog Backspace goes back, but while a field is being typed in it must erase one
    // letter and leave the dialog open. The search below therefore receives the text without its
    // doubled last letter.
    pressKey(Qt::Key_Backspace);
    EXPECT_TRUE(Hints::isOpen());
    // The first button of a selector is its search row.
    tap(*findAll<PopButton>().front());
    EXPECT_THAT(searches, ElementsAre("رضا"));

    // The return key in the field searches as the search row does.
    select();
    tap(find<PopField>().stageBounds().bottomLeft() + QPointF(100, -8));
    type(u"مریم");
    pressKey(Qt::Key_Return);
    tick();
    EXPECT_THAT(searches, ElementsAre("رضا", "مریم"));

    select();
    choose(back);
    // Going back from a selector calls neither callback with a choice, so the recorder stays
    // empty.
    EXPECT_TRUE(answers.empty());
    select();
    choose(u"ردیف 2");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].buttonID, Value(2));
}

TEST_F(Popup, SingleLineButtonsShareRowsWhileTheyFit)
{
    PopButtonData apart = sharing("د", PopLook::delay);
    // With this flag off, the entry does not join a row of another look. It leaves the third
    // button alone in its row, but the next entry has the same look and may stand beside it.
    apart.ignoreButtonFrameOnLining = false;
    open({.buttonList = {sharing("آ"), sharing("ب"), sharing("پ"), apart, sharing("ذ", PopLook::delay), "", "ر"}});
    std::vector<QPointF> places;
    for (const PopButton* button : findAll<PopButton>())
        places.push_back(button->position());
    // Rows follow each other at 106: 48, 154, 260. The empty entry adds 20, so the last button
    // stands at 386 and not at 366. A pair is centred at -231 and 231.
    EXPECT_THAT(places, ElementsAre(QPointF(-231, 48), QPointF(231, 48), QPointF(0, 154), QPointF(-231, 260),
                                    QPointF(231, 260), QPointF(0, 386)));
}

TEST_F(Popup, PlainTitlesPairAndAButtonAloneSpansTheColumn)
{
    // Plain titles of the half-width looks pair with each other, never with a row of described buttons; the list
    // row under them stands a gap apart.
    open({.buttonList = {"آ", "ب", "پ", sharing("ت"), "ث", "", "ج", PopButtonData{"چ", PopLook::choice}},
          .buttonsInterface = {PopLook::primary, PopLook::ordinary}});
    // Widths are rounded so that they can be compared exactly. A pair has two of 438, which with
    // the 24 between them fill the column of 900.
    std::vector<std::pair<QPointF, double>> places;
    for (const PopButton* button : findAll<PopButton>())
        places.emplace_back(button->position(), std::round(button->width()));
    // Only the first two plain titles pair. The third would have to pair with a described entry,
    // so it spans the column, as do all after it. The rows stand at 48, 154, 260 and 366, the
    // empty entry moves the next to 492, and the choice follows 125 further down at 617.
    EXPECT_THAT(places, ElementsAre(std::pair(QPointF(-231, 48), 438.0), std::pair(QPointF(231, 48), 438.0),
                                    std::pair(QPointF(0, 154), 900.0), std::pair(QPointF(0, 260), 900.0),
                                    std::pair(QPointF(0, 366), 900.0), std::pair(QPointF(0, 492), 900.0),
                                    std::pair(QPointF(0, 617), 900.0)));
    choose(u"ب");
    ASSERT_EQ(answers.size(), 1u);
    // Pairing does not change the numbering: the second title answers with its place 1.
    EXPECT_EQ(answers[0].buttonID, Value(1));
}

TEST_F(Popup, AListStandsAGapApartFromTheButtonsAroundItWhetherOrNotOneIsGiven)
{
    // Opens a list, reads the height of each button and closes again, so that the two lists
    // compared below start from the same state.
    const auto heights = [this](const PopEntries& entries) {
        open({.buttonList = entries});
        std::vector<double> places;
        for (const PopButton* button : findAll<PopButton>())
            places.push_back(button->y());
        PopMenu1::close();
        tick(15);
        return places;
    };
    const PopButtonData backRow{.title = back, .buttonFrame = PopLook::back};
    const PopButtonData first{"الف", PopLook::choice};
    const PopButtonData second{"ب", PopLook::choice};
    const std::vector<double> given = heights({backRow, "", first, second, "", "ج"});
    // Two choices stand 104 apart, while the step into the list and the step out of it are 125
    // each. The second list has no empty entries and must give the same figures, so the gap comes
    // by itself and is not added twice when one is given.
    EXPECT_THAT(given, ElementsAre(48, 173, 277, 402));
    EXPECT_EQ(heights({backRow, first, second, "ج"}), given);
}

TEST_F(Popup, TheWayBackStandsApartFromTheChoicesBelowIt)
{
    // A list that leaves no gap after its way back looks as one that does; a pair beside the way back stays a pair.
    const auto firstChoiceTop = [this](const PopEntries& buttons) {
        open({.buttonList = buttons});
        const PopButton& choice = *findAll<PopButton>().back();
        // A button is centred on its origin, so half its height above y is its upper edge.
        // Comparing edges keeps the result independent of how high each look is.
        return choice.y() - choice.height() / 2;
    };
    const PopButtonData choice{"عادی", PopLook::choice};
    const PopButtonData backRow{back, PopLook::back};
    const double apart = firstChoiceTop({back, "", choice});
    EXPECT_EQ(firstChoiceTop({back, choice}), apart);
    EXPECT_EQ(firstChoiceTop({backRow, choice}), apart);
    // The search row on top pushes everything down by one row of 106; with that taken off, the gap
    // under the way back must be the same.
    EXPECT_EQ(firstChoiceTop({PopButtonData{"جستجو", PopLook::search}, backRow, choice}) - 106, apart);
    // The no title is registered as a closing title too, yet beside a yes it must stay in the same
    // row and not be set apart.
    open({.buttonList = {sharing(Lang::t("no")), sharing(Lang::t("yes"))}});
    EXPECT_EQ(findAll<PopButton>().back()->y(), findAll<PopButton>().front()->y());
}

TEST_F(Popup, ADialogWithoutATitleGivesItsHeadingsLineToItsText)
{
    const PopMenuContent question{.mainTXT = "کدام گیرنده حذف شود؟", .buttonList = {back}};
    open(question);
    // Measured with a title first, to have a height that the dialog without one must undercut by
    // more than 40.
    const double titled = find("card_mc").stageBounds().height();
    open(question, "");
    const QRectF text = areaOf(u"کدام گیرنده حذف شود؟");
    const QRectF icon = find("icon_mc").stageBounds();
    // Without a title the text moves up to the icon's line, between the close mark on its left and
    // the icon on its right.
    EXPECT_NEAR(text.center().y(), icon.center().y(), 3);
    EXPECT_LT(text.right(), icon.left());
    EXPECT_GT(text.left(), find("cancel_mc").stageBounds().right());
    EXPECT_LT(find("card_mc").stageBounds().height(), titled - 40) << "no empty heading";
    choose(back);
    ASSERT_EQ(answers.size(), 1u);

    // The next dialog with a title has its text across the column again.
    open({.mainTXT = "کدام گیرنده حذف شود؟ کدام گیرنده حذف شود؟ کدام گیرنده", .buttonList = {back}});
    // The text reaches past the icon's middle, so it runs beneath the icon again: the narrower
    // width used without a title must not stay behind for the next dialog. The icon's place is the
    // one read above.
    EXPECT_GT(areaOf(u"کدام گیرنده حذف شود؟ کدام گیرنده حذف شود؟ کدام گیرنده").right(), icon.center().x());

    // A text that would need another line beside the icon, as a path that would be broken inside, keeps the column's
    // width under the heading's line.
    const QString path = "/home/someone/Documents/letters/weeklyreport.txt";
    open({.mainTXT = "فایل ذخیره شد در:\n" + path, .buttonList = {back}}, "");
    const QRectF saved = areaOf(path);
    EXPECT_GT(saved.top(), find("icon_mc").stageBounds().bottom());
    EXPECT_LT(saved.left(), find("cancel_mc").stageBounds().right());
}

TEST_F(Popup, ALongListScrollsAndDrawsWhatComesIntoView)
{
    resize(390, 844);
    measureStage();
    open({.buttonList = numbered(60)});
    // A row's text part is hidden until the row is drawn, so its visibility tells whether the
    // drawing has been done.
    const auto isDrawn = [](const PopButton* button) { return button->part("txt_txt").visible(); };
    for (const PopButton* button : findAll<PopButton>())
        EXPECT_EQ(isDrawn(button), button->localToGlobal().y() < stage().visibleArea().bottom());
    // Lets everything started by the opening run out before ticks are counted; after that, rows
    // waiting below the screen must not keep the clock running.
    tick(120);
    const qint64 before = Clock::ticksRun();
    wait(2000);
    EXPECT_EQ(Clock::ticksRun() - before, 0) << "Rows below the screen are waited for at rest";

    for (int round = 0; round < 3; ++round)
        drag({512, 1200}, {512, 300}, 12, 10);
    EXPECT_TRUE(answers.empty()) << "the release of a drag chooses nothing";
    // Where the content stands after three drags. Reopening with resetScroll off must bring it
    // back to within one unit, as a list that is refreshed in place needs.
    const double offset = PopMenu1::ME1->myContent->y();
    open({.buttonList = numbered(60), .resetScroll = false});
    EXPECT_NEAR(PopMenu1::ME1->myContent->y(), offset, 1);
    choose(u"ردیف 28");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].buttonID, Value(28));
}

TEST_F(Popup, ALongListBuildsItsRowsAsTheyComeNearEachInItsPlace)
{
    constexpr int count = 200;
    open({.buttonList = numbered(count)});
    // Only part of the 200 rows exists right after opening; the rest is built while the list is
    // dragged.
    EXPECT_LT(findAll<PopButton>().size(), 40u);
    // Sixty rounds are the limit, so that a list that stops building ends in the assertion below
    // and not in an endless loop.
    for (int round = 0; round < 60 && findAll<PopButton>().size() < count; ++round)
        drag({512, 1200}, {512, 300}, 12, 10);
    const std::vector<PopButton*> rows = findAll<PopButton>();
    ASSERT_EQ(rows.size(), std::size_t(count));
    const double pitch = rows[1]->y() - rows[0]->y();
    for (const PopButton* row : rows) {
        // The place is worked out from the row's own ID, not from the order in which it was built:
        // row 10 must lie ten pitches below row 0. That catches rows that drift as they are added.
        const double index = row->ID.toNumber();
        EXPECT_NEAR(row->y(), rows[0]->y() + index * pitch, 0.01) << index;
        EXPECT_EQ(row->width(), rows[0]->width()) << index;
        EXPECT_EQ(row->title, QString("ردیف %1").arg(index));
    }
    choose(u"ردیف 199");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].buttonID, Value(count - 1));
}

TEST_F(Popup, AListThatGoesOnShowsPartOfItsNextRowAndATallWindowShowsMore)
{
    // The same 14 rows fit in the window of 390 x 844 but have to scroll in the one of 1280 x 800,
    // and a line of text above the list takes room from it without changing the rule on the cut
    // row.
    const struct {
        int width, height, rows;
        QString text;
        bool scrolls;
    } cases[] = {{600, 800, 30, {}, true},
                 {600, 800, 30, "یک خط متن", true},
                 {390, 844, 30, {}, true},
                 {390, 844, 14, {}, false},
                 {1280, 800, 14, {}, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.width << "x" << test.height << " " << test.rows << " rows");
        resize(test.width, test.height);
        measureStage();
        open({.mainTXT = test.text, .buttonList = numbered(test.rows)});
        const QRectF card = find("card_mc").stageBounds();
        EXPECT_TRUE(stage().visibleArea().contains(card));
        EXPECT_NEAR(card.center().y(), stage().visibleArea().center().y(), 1);

        const PopMenuContenDisplay& column = *PopMenu1::ME1->myContent;
        const double shown = column.height0 - column.unusedHeight();
        // The stage height at which the visible part of the column ends. The column's y is
        // measured in its parent, so the parent does the conversion.
        const double end = column.parent()->localToGlobal({0, column.y() + shown}).y();
        std::vector<double> cutShares;
        int whole = 0;
        for (const PopButton* button : findAll<PopButton>()) {
            const QRectF row = button->stageBounds();
            if (row.top() < end && row.bottom() > end)
                cutShares.push_back((end - row.top()) / row.height());
            whole += row.bottom() <= end;
        }
        if (!test.scrolls) {
            EXPECT_TRUE(cutShares.empty());
            EXPECT_EQ(whole, test.rows);
            continue;
        }
        // Nobody would guess that a list that ends on a whole row goes on.
        ASSERT_EQ(cutShares.size(), 1u);
        EXPECT_GT(cutShares[0], 0.3);
        EXPECT_LT(cutShares[0], 0.6);
        EXPECT_GT(whole, 5);
    }
}

TEST_F(Popup, TheSecondSkinGrowsAndScrollsOnlyWhatDoesNotFit)
{
    // The dialog rises with its content up to 265. At 1000 the limit is reached and the content
    // still fits; at 2000 it has to scroll. The highest case comes first, so the next must also
    // bring the dialog back down to 0.
    const struct {
        double innerHeight;
        double rise;
        bool scrolls;
    } cases[] = {{2000, 265, true}, {100, 0, false}, {600, 166.25, false}, {1000, 265, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.innerHeight);
        const auto inner = box(test.innerHeight);
        PopMenu2::popUp("عنوان", {}, {.displayObject = inner});
        tick(15);
        EXPECT_DOUBLE_EQ(PopMenu2::ME2->y(), -test.rise);
        // The dialog has moved up, but the backdrop must still begin at the top of the visible
        // area.
        EXPECT_NEAR(find("fadeItems_mc").stageBounds().top(), stage().visibleArea().top(), 1);

        const double top = inner->stageBounds().top();
        // Starts 90 below the content's upper edge and pulls it up by 200. Content that fits must
        // not move.
        drag({512, top + 90}, {512, top - 110}, 12, 10);
        EXPECT_EQ(inner->stageBounds().top() < top, test.scrolls);
        EXPECT_EQ(find("popfakeBack_mc").stageBounds().contains(inner->stageBounds()), !test.scrolls);
    }
}

TEST_F(Popup, ABackgroundFollowsTheColumnWithinItsLimits)
{
    auto& menu = showArt(R"(<clip name="menu_mc" class="popForm.PopMenu" frames="2">
        <clip name="backGround_mc"><rect name="backGround_mc" w="500" h="200" fill="surface"/></clip>
        <use symbol="PopColumn" w="500" h="100"/></clip>)")
                     .part<PopMenu>("menu_mc");
    // Gives the column far more height than the expected results, so that the background's own
    // limits decide them.
    menu.myContent->setHeight(1000);
    // A height of 20 stays at the 200 the background is drawn with, 300 becomes 360 with 60 added,
    // and 900 would become 960 but stops at 600.
    for (const auto& [inner, expected] : {std::pair(20, 200), {300, 360}, {900, 600}}) {
        menu.popUp2({}, {}, {.displayObject = box(inner)});
        EXPECT_DOUBLE_EQ(menu.part("backGround_mc").height(), expected);
    }
}

TEST_F(Popup, FieldsAnswerUnderTheirTitles)
{
    List choices{1, 2, 3};
    PopMenuFields fields;
    fields.addPhoneField("تلفن", "09121234567");
    fields.addPhoneField("داخلی", "ندارد");
    fields.addBooleanField("گزینه", choices, "2");
    fields.addClickField("پرونده", "الف");
    fields.addField("ثابت", "سلام", {}, false, false);
    QStringList clicked;
    // Listening on the stage shows that a tapped field's event gets there. The boolean row is
    // tapped as well but must not send one.
    stage().on(PopMenuEvent::FIELD_SELECTED, this, [&](PopMenuEvent& event) { clicked << event.buttonTitle; });
    open({.fieldDatas = fields, .buttonList = {"ثبت"}});

    const auto rows = findAll<PopField>();
    // Two taps move the choice from 2 to 3 and then round to 1, the value expected in the answer.
    tap(*rows[2]);
    tap(*rows[2]);
    tap(*rows[3]);
    PopMenuFields changed;
    changed.addField("پرونده", "ب");
    // Names one field, so that field changes while the others keep what they hold.
    PopMenu1::ME1->myContent->update(changed);
    choose(u"ثبت");

    EXPECT_THAT(clicked, ElementsAre("پرونده"));
    ASSERT_EQ(answers.size(), 1u);
    const Record& values = answers[0].field;
    // The leading 0 of a phone number is replaced by 0098. A text that is no number, as in the
    // next field, comes back unchanged.
    EXPECT_EQ(values[u"تلفن"], Value("00989121234567"));
    EXPECT_EQ(values[u"داخلی"], Value("ندارد"));
    EXPECT_EQ(values[u"گزینه"], Value("1"));
    EXPECT_EQ(values[u"پرونده"], Value("ب"));
    EXPECT_EQ(values[u"ثابت"], Value("سلام"));
}

TEST_F(Popup, DateAndTimeRowsReadWhatIsTyped)
{
    auto* date = stage().add<PopFieldDate>("تاریخ", std::nullopt, true);
    auto* time = stage().add<PopFieldTime>("ساعت");
    EXPECT_TRUE(date->data().isNull());
    EXPECT_TRUE(time->data().isNull());
    // The first day of the Persian year 1403, so the row shows 1403 but still returns this same
    // date.
    const QDateTime newYear = localDateTime({2024, 3, 20});
    date->update(newYear);
    EXPECT_EQ(date->part<TextField>("year_txt").text(), "1403");
    EXPECT_EQ(date->date(), newYear);

    // Spreads the words of a text over the row's inputs. When there are fewer words than inputs,
    // the rest are set empty, which is how the time "7" gets no minutes.
    const auto typed = [](PopFieldInterface* row, const QStringList& inputs, const QString& text) {
        for (int index = 0; index < inputs.size(); ++index)
            row->part<TextField>(inputs[index] + "_txt").setText(text.section(u' ', index, index));
        return row->data();
    };
    // A year of 99 is read as 1399 in the Persian calendar, whose twelfth month had 30 days that
    // year. The year 1850 is read as Gregorian, and 31 February runs on to 3 March. The years 1501
    // and 2101, month 13, day 0 and a letter give an empty value.
    const std::pair<QString, Value> dates[] = {
        {"99 12 30", localDateTime({2021, 3, 20})},
        {"1850 2 31", localDateTime({1850, 3, 3})},
        {"1501 1 1", {}},
        {"2101 1 1", {}},
        {"1403 13 1", {}},
        {"1403 1 0", {}},
        {"1403 x 1", {}},
    };
    for (const auto& [text, expected] : dates)
        EXPECT_EQ(typed(date, {"year", "month", "day"}, text), expected) << text.toStdString();

    // A time row answers with a moment of the current day, so the day is set here. Hour 24 becomes
    // the next midnight, and 7:60 becomes 8:00; the 30 seconds of the clock do not appear in the
    // result.
    Clock::setNow(localDateTime({2024, 5, 1, 10, 20, 30}));
    const std::pair<QString, Value> times[] = {
        {"24 0", localDateTime({2024, 5, 2})}, {"7 60", localDateTime({2024, 5, 1, 8})}, {"25 0", {}}, {"7", {}}};
    for (const auto& [text, expected] : times)
        EXPECT_EQ(typed(time, {"houre", "minutes"}, text), expected) << text.toStdString();
}

TEST_F(Popup, AButtonOnAPageKeepsItsTitleAndAnswersItsKeys)
{
    const auto button = make<PopButton>("ارسال");
    button->setPosition({512, 600});
    int taps = 0;
    button->on(MouseEvent::CLICK, this, [&] { ++taps; });
    PopButton::addBackTitleTrigger("ارسال");
    stage().addChild(button);
    pressKey(Qt::Key_Space);
    button->removeFromParent();
    // The button is off the stage by now and must not react, so the one tap counted is the one
    // from the Space key.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(taps, 1);
    stage().addChild(button);
    EXPECT_TRUE(shows(u"ارسال"));
}

TEST_F(Popup, EveryLookIsCentredOnItsOriginAndKeepsToItsShareOfTheColumn)
{
    const double column = 900;
    const struct {
        // The widest a button of each look may be when it stands by itself; ordinary and delay
        // take at most half the column, because two of them share a row.
        int look;
        double widest;
    } looks[] = {{PopLook::ordinary, column / 2}, {PopLook::choice, column},        {PopLook::plainChoice, column},
                 {PopLook::menuEntry, column},    {PopLook::drive, column},         {PopLook::folder, column},
                 {PopLook::file, column},         {PopLook::delay, column / 2},     {PopLook::note, column},
                 {PopLook::signIn, column},       {PopLook::signInAction, column},  {PopLook::position, column},
                 {PopLook::back, column},         {PopLook::dropDownEntry, column}, {PopLook::send, column},
                 {PopLook::search, column},       {PopLook::pictureEntry, column},  {PopLook::heading, column},
                 {PopLook::add, column},          {PopLook::fastCommand, column}};
    for (const auto& [look, widest] : looks) {
        SCOPED_TRACE(look);
        const auto button = make<PopButton>(PopButtonData{.title = "عنوان", .buttonFrame = look});
        button->setPosition({512, 600});
        stage().addChild(button);
        tick();
        const QRectF bounds = button->localBounds();
        EXPECT_EQ(button->currentFrame(), look);
        EXPECT_GT(bounds.height(), 40);
        EXPECT_NEAR(bounds.center().x(), 0, 1);
        EXPECT_NEAR(bounds.center().y(), 0, 1);
        EXPECT_LE(bounds.width(), widest);
        EXPECT_TRUE(shows(u"عنوان"));
        // Removed before the next round, since a button left behind would satisfy the next search
        // for the same title.
        button->removeFromParent();
    }
}

TEST_F(Popup, TheChoicesOfAListAreRowsAlikeWhicheverLookTheListUses)
{
    // Sibling lists use the list choice, the plain choice and the entry with a picture; only a person's entry keeps
    // the place of a picture, with the initial in it.
    const struct {
        int look;
        OptionalText picture;
        double titleRight;
    } rows[] = {{PopLook::choice, {}, 442},
                {PopLook::plainChoice, {}, 442},
                {PopLook::pictureEntry, {}, 442},
                {PopLook::pictureEntry, QString(), 350}};
    for (const auto& [look, picture, titleRight] : rows) {
        SCOPED_TRACE(look);
        open({.buttonList = {PopButtonData{.title = "عادی", .buttonFrame = look, .buttonImage = picture}}});
        const PopButton& row = *findAll<PopButton>().front();
        EXPECT_NEAR(areaOf(u"عادی").right(), row.localToGlobal({titleRight, 0}).x(), 8);
        EXPECT_NEAR(areaOf(u"عادی").center().y(), row.localToGlobal({0, -6}).y(), 1.5) << "in the middle of its band";
        EXPECT_EQ(colorAt(row.localToGlobal({-300, -6})), rgb(0xFFFFFF)) << "no slab behind the row";
        std::vector<QColor> underIt;
        // Three heights are sampled and one hit is enough, because the rule is thin and its exact
        // place depends on the scale.
        for (const double y : {44, 46, 48})
            underIt.push_back(colorAt(row.localToGlobal({0, y})));
        EXPECT_THAT(underIt, Contains(rgb(0xDFE3EA))) << "a rule under it";
        // The test is whether a picture was given, not whether its text is empty, so the last row
        // expects the coloured place and the others expect white.
        EXPECT_EQ(colorAt(row.localToGlobal({440, -6})), rgb(picture ? 0xE3EBF5 : 0xFFFFFF)) << "the picture's place";
        PopMenu1::close();
        tick(15);
    }
}

TEST_F(Popup, TheLoadingAnimationRunsOnlyWhileShown)
{
    auto* loading = stage().add<PreLoaderQV>();
    tick(3);
    loading->setVisible(false);
    tick(3);
    // It starts on frame 1 and three ticks bring it to 4. The three ticks while hidden add
    // nothing, so it goes on from there to 7.
    EXPECT_EQ(loading->currentFrame(), 4);
    loading->setVisible(true);
    tick(3);
    EXPECT_EQ(loading->currentFrame(), 7);
}

TEST_F(Popup, TonesArePlayedByNumber)
{
    Contents::setUp();
    SoundPlayer::setUp(stage());
    Tones::playTone(5);
    Tones::playTone(4);
    settle();
    EXPECT_TRUE(SoundPlayer::getMusicTarget(1004).endsWith("05.mp3"));
    // The sound must have moved on by more than 100 as well as being marked as playing, while
    // sound 1000 must be paused.
    EXPECT_GT(SoundPlayer::getMusicTime(1004), 100);
    EXPECT_TRUE(SoundPlayer::getSoundChannle(1004)->isPlaying());
    EXPECT_TRUE(SoundPlayer::getStatuse_pause(1000));
}

TEST_F(Popup, Screens)
{
    PopEntries folders;
    for (const char* name : {"قراردادها", "امور مالی", "صورت‌جلسه‌ها"})
        folders.emplace_back(PopButtonData{name, PopLook::folder});
    folders.insert(folders.end(), {"", sharing(back), sharing(Lang::t("search"))});
    open({.mainTXT = Lang::t("select_archive_folder"), .buttonList = folders}, Lang::t("archive_title"));
    picture("folders");

    PopEntries looks;
    for (const int look : {2, 4, 5, 7, 9, 15, 21, 23})
        looks.emplace_back(PopButtonData{QString("گزینهٔ شمارهٔ %1").arg(look), look});
    const QString note = "با سلام؛ خواهشمند است دستور فرمایید اعتبار مورد نیاز فصل چهارم سال جاری، "
                         "به شرح جدول پیوست، بررسی و تأمین شود.";
    looks.emplace_back(PopButtonData{note, PopLook::note});
    open({.buttonList = looks});
    picture("rows");
    open({.buttonList = {PopButtonData{Lang::t("login"), PopLook::signIn},
                         PopButtonData{Lang::t("enter"), PopLook::signInAction},
                         sharing(Lang::t("refer_add"), PopLook::add),
                         sharing(Lang::t("refer_move_send"), PopLook::send)},
          .displayObject = box(450)});
    picture("buttons");

    PopMenuFields fields;
    fields.addField(Lang::t("new_yaddasht_field"), note, {}, false, true, true, 3);
    fields.addField("نام فایل", "report.pdf", {}, false, true, false, 1, 2, 2);
    fields.addDateField("تاریخ", Clock::now());
    fields.addTimeField("ساعت", {}, true, true, 1, 3);
    open({.fieldDatas = fields, .buttonList = {sharing(Lang::t("save_name")), sharing(back)}});
    picture("fields");
    // Leaves the first skin closed before the hints are pictured, so that they stand over the
    // plain screen.
    PopMenu1::close();

    Hints::noInternet();
    picture("message");
    Hints::pleaseWait();
    picture("wait");
    Hints::ask("حذف", "آیا از حذف نامهٔ «درخواست تأمین اعتبار فصل چهارم» از کارتابل اطمینان دارید؟", {});
    picture("question");
    PopEntries people{PopButtonData{"امور اداری", PopLook::heading}};
    // Every second person has an empty picture and so shows the kept place; the others show the
    // application's icon.
    for (int index = 0; index < 20; ++index) {
        people.emplace_back(
            PopButtonData{.title = "مریم احمدی - امور مالی",
                          .buttonFrame = PopLook::pictureEntry,
                          .buttonImage = index % 2 ? "" : Files::inApplication("Data/icons/orvanta.png")});
    }
    Hints::selector(Lang::t("select_receiver"), {}, people, {}, [] {});
    picture("people");
    // The colour differs from that of an empty picture place, so an image has really been drawn
    // there.
    EXPECT_NE(colorAt(findAll<PopButton>()[3]->localToGlobal({410, 20})), rgb(0xE3EBF5)) << "the picture shows";
    PopEntries delays;
    for (const char* key : {"delay_one_houre", "delay_four_houre", "delay_one_day", "dont_remind_me_again"})
        delays.emplace_back(sharing(Lang::t(key), PopLook::delay));
    delays.emplace_back(Lang::t("notifi_done"));
    PopMenu2::popUp(Lang::t("reminder_notifi_title"), PopMenuTypes::CAUTION(), {.mainTXT = note, .buttonList = delays});
    picture("reminder");
    Hints::hide();

    PopEntries actions = numbered(6, PopLook::dropDownEntry);
    actions.insert(actions.begin(), {PopButtonData{back, PopLook::back}, ""});
    showArt(R"(<use symbol="PopDropDown" name="menu_mc" x="gap" y="topBar"/>)")
        .part<PopMenu>("menu_mc")
        .popUp2({}, {}, {.buttonList = actions});
    tick(15);
    // Saved directly, because picture() expects one of the two dialog cards in the middle of the
    // stage, and the drop-down hangs below the top bar.
    savePicture("popup-drop-down");
}

} // namespace orvanta::test
