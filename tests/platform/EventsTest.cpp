/*
 * Exercises event dispatch, frame ticks, timers and change followers through a stage fixture.
 * Handlers append names to a list or raise a counter, and the expectations compare the order and
 * number of those calls. Work is first queued or registered, then wait, tick or settle lets it
 * run, so an expectation placed before such a call sees nothing of it. Many listeners and timers
 * are tied to an owner object, and several tests destroy that owner to show that its callbacks
 * fall silent.
 */
#include "platform/events/Turn.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

using testing::ElementsAre;

// Serves both as the owner whose lifetime bounds a listener and as the tally of its calls. The
// named method matters: a listener can be matched again by owner and method, which the lambdas
// used elsewhere don't show.
struct Counter : Object {
    int calls = 0;
    void count() { ++calls; }
};

using Events = StageTest;

TEST_F(Events, TravelDownAndUpByPriority)
{
    Clip& root = showArt("<clip name='outer'><clip name='inner'/></clip>");
    Clip& outer = root.part<Clip>("outer");
    Clip& inner = root.part<Clip>("outer/inner");
    QStringList heard;
    const auto note = [&](Clip& clip, const char* what, ListenOptions options = {}) {
        clip.on(
            "ping", &root, [&heard, what] { heard << what; }, options);
    };
    note(outer, "bubble");
    note(outer, "capture", {.capture = true});
    note(inner, "first");
    note(inner, "urgent", {.priority = 1});
    // Stopping propagation still lets the remaining listeners on the same clip run, so "after
    // stop" is heard while root is not. Registration order therefore matters here: the immediate
    // stop below cuts off whatever was added to outer after it.
    outer.on("ping", [](Event& event) {
        event.preventDefault();
        event.stopPropagation();
    });
    note(outer, "after stop");
    outer.on("ping", [](Event& event) { event.stopImmediatePropagation(); });
    note(outer, "after immediate stop");
    note(root, "root");

    // The capture listener on outer runs before the target, then priority 1 puts "urgent" ahead of
    // "first" although it was added later. The result is false because a handler called
    // preventDefault on this cancelable event.
    EXPECT_FALSE(inner.dispatch(Event("ping", true, true)));
    EXPECT_THAT(heard, ElementsAre("capture", "urgent", "first", "bubble", "after stop"));
}

TEST_F(Events, AnEventThatDoesNotBubbleIsCaughtOnItsWayDownOnlyWhileACaptureListenerIsThere)
{
    Clip& root = showArt("<clip name='outer'><clip name='inner'/></clip>");
    Clip& outer = root.part<Clip>("outer");
    Clip& inner = root.part<Clip>("outer/inner");
    QStringList heard;
    inner.on("ping", &root, [&] { heard << "target"; });
    const auto capturer = make<Counter>();
    outer.on("ping", capturer.get(), [&] { heard << "outer"; }, {.capture = true});
    auto gone = make<Counter>();
    root.on("ping", gone.get(), [&] { heard << "gone"; }, {.capture = true});
    // The owner dies while its listener is still registered on root, so the first ping must pass
    // root without "gone" being heard.
    gone.reset();
    const auto ping = [&] {
        heard.clear();
        inner.dispatch("ping");
        return heard;
    };

    EXPECT_THAT(ping(), ElementsAre("outer", "target"));
    // Clears away what the dead owner left on root; the capture listener on outer has a living
    // owner and must go on hearing pings.
    root.offAll(nullptr);
    EXPECT_THAT(ping(), ElementsAre("outer", "target")) << "Erasing the listener of a gone owner";
    outer.off("ping", capturer.get());
    EXPECT_THAT(ping(), ElementsAre("target"));
    // Adding a capture listener after the last one was removed must make the way down count again,
    // now at root instead of outer.
    root.on("ping", capturer.get(), [&] { heard << "root"; }, {.capture = true});
    EXPECT_THAT(ping(), ElementsAre("root", "target"));
}

TEST_F(Events, AListenerIsItsOwnerAndMethod)
{
    EventDispatcher source;
    auto counter = make<Counter>();
    source.on("ping", counter.get(), &Counter::count);
    // Same event, owner and method as the line above, so it adds nothing: one dispatch gives one
    // call, and a single off is enough to silence it.
    source.on("ping", counter.get(), &Counter::count);
    source.dispatch("ping");
    source.off("ping", counter.get(), &Counter::count);
    source.dispatch("ping");
    EXPECT_EQ(counter->calls, 1);

    source.on("ping", counter.get(), [] { FAIL() << "The owner is gone"; });
    counter.reset();
    source.dispatch("ping");
    // Dispatching to a listener whose owner is gone also drops it, so the source no longer reports
    // one.
    EXPECT_FALSE(source.hasListener("ping"));
}

TEST_F(Events, AHandlerMayRemoveItselfItsParentAndTheNextOwner)
{
    const int before = DisplayObject::liveCount();
    auto next = make<Counter>();
    Clip* page = stage().add<Clip>();
    Clip* button = page->add<Clip>();
    button->graphics().fillRect({0, 0, 200, 200}, Qt::red);
    button->on(MouseEvent::CLICK, button, [&] {
        button->removeFromParent();
        page->removeFromParent();
        next.reset();
        // Touches both clips after their removal: they have to stay alive until the handler
        // returns, and be destroyed afterwards for the live count to match.
        button->setX(page->x() + 1);
    });
    button->on(MouseEvent::CLICK, next.get(), [] { FAIL() << "The owner is gone"; });
    after(500, {button, [] { FAIL() << "The timer outlived its owner"; }});

    tap(*button);
    // Runs past the 500 ms timer, which must have ended with its owner, the button.
    wait(1000);
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(Events, StageEventsReachDescendantsOnceEvenWhenHandlersRemoveAgain)
{
    const auto page = make<Clip>();
    Clip* child = page->add<Clip>();
    QStringList heard;
    child->on(Event::ADDED_TO_STAGE, child, [&] { heard << "enter"; });
    child->on(Event::REMOVED_FROM_STAGE, child, [&] {
        // The stage is still reachable while the removal is announced, hence "leave" and not
        // "left". Removing the page again from inside the handler must not announce it a second
        // time.
        heard << (child->stage() ? "leave" : "left");
        page->removeFromParent();
    });
    stage().on(Event::ADDED, child, [&](Event& event) { heard << (event.target() == page.get() ? "added" : "?"); });

    stage().addChild(page);
    // Adding a child to the parent it already has announces nothing, so "added" and "enter" are
    // heard once.
    stage().addChild(page);
    page->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("added", "enter", "leave"));
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(Events, TicksReachObjectsOffTheStageAndNewListenersWait)
{
    const auto first = make<Clip>();
    const auto second = make<Clip>();
    Counter early;
    Counter late;
    // Runs on every tick, but repeats the same owner and method, so late is registered once. That
    // happens during tick 1, and a listener added within a tick waits for the next: 60 ticks in a
    // second for early, 59 for late.
    first->on(Event::ENTER_FRAME, &early, [&] { second->on(Event::ENTER_FRAME, &late, &Counter::count); });
    second->on(Event::ENTER_FRAME, &early, &Counter::count);
    wait(1000);
    EXPECT_EQ(early.calls, 60);
    EXPECT_EQ(late.calls, 59);
}

TEST_F(Events, TicksRestWhileNothingMovesAndResumeOnTheBeat)
{
    Clip& clip = showArt("<hit w='10' h='10'/>", "frames='3'");
    clip.stop();
    const auto ticksIn = [](double milliseconds) {
        const qint64 before = Clock::ticksRun();
        wait(milliseconds);
        return Clock::ticksRun() - before;
    };
    EXPECT_EQ(ticksIn(1000), 0);

    // A listener added off the beat first hears the next beat of the clock, and lets go after three ticks.
    Counter counter;
    std::vector<qint64> heardAtMs;
    qint64 addedAtMs = 0;
    after(10, {&counter, [&] {
                   addedAtMs = Clock::elapsedMs();
                   clip.on(Event::ENTER_FRAME, &counter, [&] {
                       heardAtMs.push_back(Clock::elapsedMs());
                       if (++counter.calls == 3)
                           clip.off(Event::ENTER_FRAME, &counter);
                   });
               }});
    EXPECT_EQ(ticksIn(1000), 3);
    // Takes the signed distance to the nearest multiple of 16.67 ms. For example 33 lies 0.33 from
    // 33.33 and passes, while 25 lies about 8.33 away and fails; the tolerance of 1 absorbs whole
    // milliseconds.
    const auto onTheBeat = [](qint64 ms) { return std::abs(std::remainder(double(ms), 1000.0 / 60)) < 1; };
    ASSERT_EQ(heardAtMs.size(), 3);
    EXPECT_LE(heardAtMs[0] - addedAtMs, 17);
    EXPECT_TRUE(std::ranges::all_of(heardAtMs, onTheBeat)) << heardAtMs[0];
    EXPECT_NEAR(heardAtMs[2] - heardAtMs[0], 33, 1);

    // A playing clip needs the ticks until it is stopped.
    clip.gotoAndPlay(1);
    // 150 ms hold 9 ticks, and 9 steps through 3 frames are three full rounds, which end on frame
    // 1 again.
    EXPECT_EQ(ticksIn(150), 9);
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.stop();
    EXPECT_EQ(ticksIn(1000), 0);
}

TEST_F(Events, AListenerThatRestedHearsTheTicksInItsFormerPlace)
{
    const auto first = make<Clip>();
    const auto second = make<Clip>();
    Counter owner;
    QStringList heard;
    const auto listen = [&](Clip& clip, const char* name) {
        clip.on(Event::ENTER_FRAME, &owner, [&heard, name] { heard << name; });
    };
    listen(*first, "first");
    listen(*second, "second");
    tick();
    first->off(Event::ENTER_FRAME, &owner);
    tick(2);
    // Registering again after two ticks of silence must not move the clip to the end, which would
    // give "second" before "first".
    listen(*first, "first");
    heard.clear();
    tick();
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(Events, FollowersOfTheScreenHearOfTheFirstChangeInEachTurn)
{
    // Seen, since a change of looks of what is not seen asks for no paint.
    Clip& clip = showArt("<rect w='10' h='10' fill='primary'/>");
    Counter follower;
    stage().followChanges({&follower, &Counter::count});
    // Moves twice within one turn, so that a follower told of every change would count 2 where 1
    // is expected.
    const auto move = [&] {
        clip.setX(clip.x() + 1);
        clip.setX(clip.x() + 1);
    };
    after(0, {&follower, move});
    settle();
    EXPECT_EQ(follower.calls, 1);
    clip.on(Event::ENTER_FRAME, &follower, move);
    tick(3);
    // One call from the settled turn plus one for each of three ticks.
    EXPECT_EQ(follower.calls, 4);
    clip.off(Event::ENTER_FRAME, &follower);
    wait(1000);
    EXPECT_EQ(follower.calls, 4) << "Nothing changed";
    after(500, {&follower, move});
    wait(1000);
    EXPECT_EQ(follower.calls, 5) << "A change after a rest";

    // A fade or a tint moves and resizes nothing, so what follows places and sizes sleeps through it.
    const std::pair<const char*, std::function<void()>> looks[] = {
        {"opacity", [&] { clip.setAlpha(clip.alpha() / 2); }},
        {"tint", [&] { clip.setTint(QColor(Qt::red)); }},
        {"blending", [&] { clip.setBlendMode(BlendMode::Erase); }},
    };
    for (const auto& [change, makeIt] : looks) {
        const quint64 repaints = stage().repaintRequests();
        after(0, {&follower, makeIt});
        settle();
        EXPECT_GT(stage().repaintRequests(), repaints) << change;
        EXPECT_EQ(follower.calls, 5) << change;
    }
    after(0, {&follower, [&] { clip.setVisible(false); }});
    settle();
    EXPECT_EQ(follower.calls, 6) << "What is hidden may uncover what follows";
}

TEST_F(Events, FollowersThatHaveCaughtUpLetGoOfTheTicksOnceNothingElseMoves)
{
    Clip& clip = showArt("<hit w='10' h='10'/>");
    // Follows on every tick until the stage lets it go.
    struct Follower : Object {
        Clip* target = nullptr;
        int ticks = 0;
        bool behind = false;
        // Called on changes of the stage; waking while already listening adds no second listener,
        // since owner and method are the same.
        void wake() { target->on(Event::ENTER_FRAME, this, &Follower::follow, {.follows = true}); }
        void follow() { ++ticks; }
        bool caughtUp() const { return !behind; }
    } follower;
    follower.target = &clip;
    stage().followChanges({&follower, &Follower::wake}, {&follower, &Follower::caughtUp});
    Object mover;
    const auto moveFor = [&](int ticks) {
        // The closure carries its own countdown, which is why it is mutable, and it unregisters
        // itself on its last move.
        clip.on(Event::ENTER_FRAME, &mover, [&clip, &mover, left = ticks]() mutable {
            clip.setX(clip.x() + 1);
            if (--left == 0)
                clip.off(Event::ENTER_FRAME, &mover);
        });
    };

    // While something else moves, the follower goes on with it, even when it has caught up.
    moveFor(4);
    tick(4);
    // The move in tick 1 wakes the follower, which then hears ticks 2, 3 and 4. It is let go after
    // tick 4, when the mover has gone and it reports having caught up.
    EXPECT_EQ(follower.ticks, 3);
    const qint64 stillFrom = Clock::ticksRun();
    wait(1000);
    EXPECT_EQ(follower.ticks, 3);
    EXPECT_EQ(Clock::ticksRun(), stillFrom) << "The clock rests after the last move";

    // One that is behind goes on alone until it has caught up.
    follower.behind = true;
    moveFor(1);
    tick(3);
    // The single move in the first tick wakes it, and being behind keeps it on for the next two: 3
    // + 2 = 5.
    EXPECT_EQ(follower.ticks, 5);
    follower.behind = false;
    tick();
    const qint64 caughtUpAt = Clock::ticksRun();
    wait(1000);
    // The tick after it caught up is still heard, making 6, and then it is released and the clock
    // rests.
    EXPECT_EQ(follower.ticks, 6);
    EXPECT_EQ(Clock::ticksRun(), caughtUpAt);
}

TEST_F(Events, TimersFireInOrderRepeatAndStop)
{
    const QDateTime start = Clock::now();
    Counter counter;
    Timer repeating;
    repeating.startRepeating(100, {&counter, [&] {
                                       if (++counter.calls == 3)
                                           repeating.stop();
                                   }});
    Timer replaced;
    QStringList fired;
    replaced.start(10, {&counter, [&] { fired << "replaced"; }});
    // Starting a timer that is already running replaces its pending callback, so the one due at 10
    // ms never fires.
    replaced.start(20, {&counter, [&] { fired << "20"; }});
    after(0, {&counter, [&] { fired << "0"; }});
    // The LL suffix keeps the product out of 32-bit int: 40 days are 3,456,000,000 ms, above the
    // limit of 2,147,483,647. The timer must stay pending throughout the wait.
    after(40LL * 24 * 3600 * 1000, {&counter, [&] { fired << "40 days"; }});
    // Even a delay of 0 runs in a later turn, not inside the call to after.
    EXPECT_TRUE(fired.isEmpty());

    wait(1000);
    EXPECT_THAT(fired, ElementsAre("0", "20"));
    // It fires at 100, 200 and 300 ms, then stops itself from within its own callback.
    EXPECT_EQ(counter.calls, 3);
    EXPECT_EQ(Clock::now(), start.addSecs(1));
}

TEST_F(Events, AnEscapingExceptionEndsOnlyItsTurn)
{
    expectWarning("broken handler");
    Counter counter;
    after(0, [] { throw std::runtime_error("broken handler"); });
    // Queued behind the throwing callback, in a turn of its own, so it must still run after the
    // exception has been reported as a warning.
    after(0, {&counter, &Counter::count});
    settle();
    EXPECT_EQ(counter.calls, 1);
}

} // namespace
} // namespace orvanta::test
