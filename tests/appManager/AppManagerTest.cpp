/*
 * Runs a small shell built from inline artwork, checks how it answers taps, page events and music,
 * and checks version comparison apart from it. The fixture registers its page and shell classes
 * before it creates the root, because the artwork refers to them by name. A page is opened by
 * adding its markup to the contents and then dispatching an event that links to its id. The music
 * and version tests go through static interfaces, so state carries over from one step to the next
 * and the order of steps matters.
 */
#include "appManager/AppWithContent.h"
#include "appManager/ContentSoundManager.h"
#include "appManager/PageManager.h"
#include "appManager/VersionController.h"
#include "base/soundPlayer/SoundPlayer.h"
#include "content/History.h"
#include "platform/storage/LocalStore.h"
#include "support/LocalWeb.h"
#include "support/ProbePages.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

const QString firstTune = "Data/sounds/LoFi Metal Chime Hit 01.mp3";
const QString secondTune = "Data/sounds/LoFi Metal Chime Hit 02.mp3";

/// A shell with nothing but a page manager and two buttons, and every option that the application leaves off.
class BareShell : public AppWithContent {
public:
    BareShell() : AppWithContent({.animagePageContents = true, .autoChangeMusics = true, .manageStageManager = true}) {}
};

// An empty subclass gives a page a type of its own, which the artwork names as its class and
// `find` selects by.
class AnimatedPage : public ProbePage {};
class LongPage : public ProbePage {};

class OtherShell : public StageTest {
protected:
    void SetUp() override
    {
        Classes::add<BareShell>("BareShell");
        Classes::add<AnimatedPage>("AnimatedPage");
        Classes::add<LongPage>("LongPage");
        // The third button has no name and starts at x 200, so a test taps it by position.
        // `AnimatedPage` has nine frames with its label on frame 5.
        Artwork::add("bare.xml", R"(<art>
            <symbol name="BareShell" class="BareShell">
              <use symbol="PageManager"/>
              <clip name="a" class="contents.ContentNameDispatcher"><hit w="100" h="100"/></clip>
              <clip name="home" class="contents.ContentNameDispatcher"><hit x="100" w="100" h="100"/></clip>
              <clip class="contents.ContentNameDispatcher"><hit x="200" w="100" h="100"/></clip>
            </symbol>
            <symbol name="AnimatedPage" class="AnimatedPage" frames="9" stop="1"><frameLabel name="rest" frame="5"/></symbol>
            <symbol name="LongPage" class="LongPage"><hit w="1000" h="4000"/></symbol></art>)");
        shell_ = stage().createRoot("BareShell").get();
        addProbePages();
    }

    // `children` goes into the page as raw markup. The counter rises before use, so the pages of
    // one test get the ids 1, 2, 3 and do not collide.
    void open(const QString& children)
    {
        const QString id = QString::number(++pages_);
        Contents::addMoreData("<page id='" + id + "'>" + children + "</page>");
        shell_->dispatch(AppEventContent(LinkData(id)));
    }

private:
    Clip* shell_ = nullptr;
    int pages_ = 0;
};

TEST_F(OtherShell, StartsWithoutAnIntroAndFollowsNamedButtons)
{
    EXPECT_EQ(App::currentAppEvent->myID, "home");
    EXPECT_EQ(Contents::config->stageRect(), AppWithContent::contentRect());
    // Hits the nameless button; the history stays empty, so no page was opened.
    tap(250, 50);
    EXPECT_EQ(History::length(), 0);
    tap("a");
    EXPECT_EQ(find<ProbePage>().data->id, "a");
    tap("home");
    EXPECT_EQ(History::length(), 1);
    EXPECT_TRUE(findAll<ProbePage>().empty());
}

TEST_F(OtherShell, APageEntersUpToItsLabelAndLeavesOnwards)
{
    open("<type>AnimatedPage</type>");
    tick(20);
    // Holding the page lets the test still ask for its stage after it has left.
    const auto page = share(&find<AnimatedPage>());
    EXPECT_EQ(page->currentFrame(), 5);
    EXPECT_EQ(page->entriesEnded, 1);

    open("<type>ProbePage</type>");
    // Three ticks carry the leaving page from frame 5 to frame 8. The next one would bring the
    // ninth and last, and by then the page is off the stage.
    tick(3);
    EXPECT_EQ(page->currentFrame(), 8);
    tick();
    EXPECT_EQ(page->stage(), nullptr);
}

TEST_F(OtherShell, OnlyAPageThatAsksForItScrolls)
{
    for (const bool scrolls : {true, false}) {
        open(QString("<type>LongPage</type>") + (scrolls ? "<scroll/>" : ""));
        tick(30);
        // The drag goes up by 600, so a page that scrolls must end above -400, while one without
        // the tag must not.
        drag({500, 1000}, {500, 400});
        EXPECT_EQ(find<LongPage>().y() < -400, scrolls);
    }
}

TEST_F(OtherShell, MusicChangesChannelOnlyWithItsAddress)
{
    using Music = ContentSoundManager;
    EXPECT_FALSE(Music::MusicIsPlaying());
    open("<music>" + firstTune + "</music>");
    // Without an address the tune goes on in the same channel and just its volume changes.
    open("<music v='0.5'/>");
    EXPECT_FALSE(SoundPlayer::getStatuse_pause(Music::MusicID2));
    EXPECT_EQ(SoundPlayer::getVolume(Music::MusicID2), 0.5);

    open("<music>" + secondTune + "</music>");
    Music::killOtherSounds();
    EXPECT_TRUE(SoundPlayer::getStatuse_pause(Music::MusicID2));
    EXPECT_FALSE(SoundPlayer::getStatuse_pause(Music::MusicID));

    // The pause outlasts a change of address: the next page names another tune, yet nothing plays
    // and the stored state is false.
    Music::pauseMusic();
    open("<music>" + firstTune + "</music>");
    Music::killOtherSounds();
    EXPECT_FALSE(Music::MusicIsPlaying());
    EXPECT_EQ(LocalStore::open("lastMusicState").get("state"), Value(false));
}

TEST(VersionController, ComparesTheFirstTwoParts)
{
    // Parts compare as numbers, so 1.9 is older than 1.10.0, and a difference in the third part
    // alone is ignored. An empty newest version lets the application through, an unreadable one
    // does not, unless both texts are equal.
    const std::tuple<QString, QString, bool> cases[] = {
        {"1.1.9", "1.2.0", false}, {"1.2.0", "1.2.5", true}, {"1.9.9", "2", false},    {"1.5.0", "1.2", true},
        {"1.9", "1.10.0", false},  {"1.0.0", "", true},      {"1.0.0", "next", false}, {"beta", "beta", true}};
    for (const auto& [own, newest, usable] : cases)
        EXPECT_EQ(VersionController::isUsable(own, newest), usable) << (own + " against " + newest).toStdString();
}

TEST(VersionController, OnlyAReadableAnswerReplacesTheStoredOne)
{
    LocalWeb web;
    // `settle` must run before the return, since the callbacks write to locals of this call. The
    // stored answer, in contrast, lives on between calls.
    const auto verdictOn = [&](const QByteArray& body, int status = 200) {
        web.serve("/v.xml", body, status);
        Object owner;
        QString verdict;
        VersionController::controllVersion({&owner, [&] { verdict += "usable"; }},
                                           {&owner, [&] { verdict += VersionController::hintText; }}, web.url("/v.xml"),
                                           "1.0.0");
        settle();
        return verdict;
    };
    EXPECT_EQ(verdictOn("", 404), "usable");
    EXPECT_EQ(verdictOn("<v><id>1.1.0</id><text>update</text></v>"), "update");
    EXPECT_EQ(verdictOn("<v><id>9"), "usable");
    // The failed requests reveal what is stored. Here 1.1.0 still counts, so the truncated markup
    // before it replaced nothing; after the plain text the same failure gives "usable".
    EXPECT_EQ(verdictOn("", 500), "update");
    EXPECT_EQ(verdictOn("plain text"), "usable");
    EXPECT_EQ(verdictOn("", 500), "usable");
}

} // namespace
} // namespace orvanta::test
