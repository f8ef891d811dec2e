#include "base/Constants.h"
#include "content/Contents.h"
#include "content/History.h"
#include "controls/Hints.h"
#include "controls/popForm/PopMenu.h"
#include "journeys/Journey.h"
#include "orvanta/menus/InboxMenu1.h"
#include "orvanta/menus/MainMenu.h"
#include "orvanta/menus/NewMailMenu.h"
#include "platform/device/Device.h"

namespace orvanta::test {
namespace {

class TopBar : public Journey {
protected:
    /// Over an empty page, so that the buttons have only the actions that the test gives them.
    template <class Bar>
    Bar& showBar(const QString& barName)
    {
        start();
        Contents::addMoreData(QString("<page id='bare'><type>none</type><title>نامه</title>"
                                      "<menutype>orvanta.menus.%1</menutype></page>")
                                  .arg(barName));
        openPage("bare");
        return find<Bar>();
    }

    Object page;
};

TEST_F(TopBar, ScreensOfTheMainBarWhichStartsEachKindOfLetter)
{
    signIn();
    EXPECT_EQ(find<MainMenu>().currentFrame(), 2);
    EXPECT_EQ(find<MainMenu>().height(), 120);

    tap("newMail_mc");
    savePicture("bar-new-letter");
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(has("pen_mc"));
    EXPECT_EQ(pageId(), "mizKar");

    QStringList kinds;
    MainMenu::changeNewMailPageType = {&page, [&](const QString& kind) { kinds << kind; }};
    for (const char* button : {"pen_mc", "text_mc", "file_mc"}) {
        tap("newMail_mc");
        tap(button);
        EXPECT_EQ(pageId(), Constants::link_new_mail);
        EXPECT_EQ(History::length(), 3);
        openPage("mizKar", 1);
    }
    EXPECT_EQ(kinds, (QStringList{"Doodle", "WebEditor", "FileEditor"}));

    tap("jostejoo");
    EXPECT_EQ(pageId(), "jostejoo");
    EXPECT_EQ(History::history.back()->level, 2);
    tap("top_menu_content_css/home");
    EXPECT_EQ(pageId(), "home");
}

TEST_F(TopBar, ScreensOfTheLetterBarWhoseListLeavesAMessageAlone)
{
    auto& bar = showBar<InboxMenu1>("InboxMenu1");
    QString chosen;
    PopEntries entries{PopButtonData{.title = text("back"), .buttonFrame = PopLook::back}};
    const SharedPage actions = Contents::getPage(Constants::link_more_on_mail);
    for (const SharedLink& link : actions->links1)
        entries.push_back(PopButtonData{.title = link->name, .buttonFrame = PopLook::dropDownEntry, .id = link->id});
    const auto open = [&] {
        bar.popUp({.buttonList = entries}, {&page, [&](const PopMenuEvent& e) { chosen = e.buttonID.toText(); }});
    };
    bar.button_moreMC->on(MouseEvent::CLICK, &page, open);

    tap("more_mc");
    savePicture("bar-letter-more");
    choose(u"پیگیری");
    EXPECT_EQ(chosen, "follow");

    Hints::show("پیام");
    open();
    EXPECT_TRUE(Hints::isOpen());
}

TEST_F(TopBar, ScreensOfTheWritingBarOnAPhoneWhoseMenusCloseBeforeThePageActs)
{
    Device::setProfile({"android", {1080, 1920}, 420});
    auto& bar = showBar<NewMailMenu>("NewMailMenu");
    EXPECT_EQ(bar.currentFrame(), 1);
    std::vector<bool> wasOpen;
    for (Clip* button : {bar.button_doodle_them, bar.button_fastSign2})
        button->on(MouseEvent::CLICK, &page, [&] { wasOpen.push_back(bar.popMenu->show); });

    bar.openMenuPen();
    tick(20);
    savePicture("bar-writing-more");
    tap("doodle_them_mc");

    bar.openMenu();
    tick(20);
    EXPECT_FALSE(has("doodle_them_mc"));
    tap("fast_sign_mc");
    EXPECT_THAT(wasOpen, testing::ElementsAre(false, false));
}

} // namespace
} // namespace orvanta::test
