/*
 * Keeps one shared state: the measured sizes, the rules by clip name and an item for each anchored
 * clip. measure() derives the sizes from the screen, then places the items and tells the
 * listeners. Clips reach anchor() either through a search of the whole stage, when rules are
 * added, or through the stage's ADDED event. setUp() has to come first, since it supplies the
 * stage and discards earlier rules and items.
 */
#include "content/stageManager/StageManager.h"

#include "base/Obj.h"
#include "content/stageManager/StageItem.h"
#include "platform/display/Stage.h"
#include "platform/events/Clock.h"

namespace orvanta {

namespace {

struct State {
    Stage* stage = nullptr;
    QSizeF design{0, 0};
    QSizeF debug{0, 0};
    QSizeF logical{0, 0};
    QSizeF delta{0, 0};
    // The screen size last measured; empty forces measure() to run in full.
    std::optional<QSize> lastScreen;
    std::vector<StageOption> rules;
    std::vector<std::shared_ptr<StageItem>> items;
    bool locked = false;
} state;

void placeAll()
{
    for (const auto& item : state.items) {
        item->resetPose(state.delta, state.logical.width() / state.design.width(),
                        state.logical.height() / state.design.height());
    }
}

// The item sends the event on itself, so the target is the StageItem and not its clip.
void dropItem(Event& left)
{
    std::erase_if(state.items, [&](const auto& item) { return item.get() == left.target(); });
}

// Only creates the items; the caller must run placeAll() afterwards. A clip that already has an
// item is skipped, since a second one would take the shifted position for the original.
void anchor(Container& clip)
{
    if (clip.name().startsWith("insta") || std::ranges::count(state.items, &clip, &StageItem::object) > 0)
        return;
    for (const StageOption& rule : state.rules) {
        if (rule.name == clip.name())
            state.items.emplace_back(make<StageItem>(clip, rule))->on(Event::REMOVED_FROM_STAGE, &dropItem);
    }
}

void anchorAll()
{
    if (!state.stage)
        return;
    for (Container* clip : Obj::findAllClass<Container>(state.stage))
        anchor(*clip);
    placeAll();
}

void anchorAdded(Event& added)
{
    // An earlier listener may have removed the clip again.
    if (auto* clip = added.targetAs<Clip>(); clip && clip->stage()) {
        anchor(*clip);
        placeAll();
    }
}

void measure()
{
    const QSize screen = state.stage->screenSize();
    if (state.lastScreen == screen)
        return;
    StageEventDispatcher& dispatcher = StageManager::eventDispatcher();
    // Has to precede the assignments below, because stageVisibleArea() reads the sizes that they
    // replace.
    dispatcher.dispatch(StageManagerEvent(StageManagerEvent::STAGE_RESIZING, StageManager::stageVisibleArea()));
    state.lastScreen = screen;

    const QSizeF size = state.debug.isEmpty() ? QSizeF(screen) : state.debug;
    // The smaller ratio lets the whole design fit. A design of 1000 by 500 on a screen of 2400 by
    // 1000 gives min(2.4, 2) = 2, so the visible size is 1200 by 500 and the delta 200 by 0.
    const double scale = std::min(size.width() / state.design.width(), size.height() / state.design.height());
    state.logical = {roundHalfUp(size.width() / scale), roundHalfUp(size.height() / scale)};
    state.delta = state.logical - state.design;
    placeAll();
    dispatcher.dispatch(StageManagerEvent(StageManagerEvent::STAGE_RESIZED, StageManager::stageVisibleArea()));
}

/// The window's size is measured on the tick after it has changed.
void measureOnTick()
{
    // Takes itself off, so that the measurement does not repeat on every later frame.
    state.stage->off(Event::ENTER_FRAME, Listener(&measureOnTick));
    measure();
}

void measureOnNextTick()
{
    state.stage->on(Event::ENTER_FRAME, &measureOnTick);
}

} // namespace

StageEventDispatcher& StageManager::eventDispatcher()
{
    static StageEventDispatcher dispatcher;
    return dispatcher;
}

void StageManager::setUp(Stage& stage, double debugWidth, double debugHeight, bool listenToStageRotation)
{
    state.stage = &stage;
    state.rules.clear();
    state.items.clear();
    state.debug = {debugWidth, debugHeight};
    state.design = Stage::designSize;
    if (listenToStageRotation)
        stage.on(Event::RESIZE, &measureOnNextTick);
    measure();
    stage.on(Event::ADDED, &anchorAdded, {.priority = 1});

    // For those who start to listen only after this call.
    after(0, [] {
        // Without this, measure() would return early for an unchanged screen and send no events.
        // Clips already placed for the same delta stay as they are.
        state.lastScreen.reset();
        measure();
    });
}

void StageManager::deactiveRotationListening()
{
    if (state.stage) {
        state.stage->off(Event::RESIZE, Listener(&measureOnNextTick));
        // Also cancels a measurement that is still waiting for its tick.
        state.stage->off(Event::ENTER_FRAME, Listener(&measureOnTick));
    }
}

QRectF StageManager::stageRect()
{
    return {QPointF(), state.logical};
}

QRectF StageManager::stageVisibleArea()
{
    // The design area sits in the middle of the visible one, so a delta of 200 by 0 puts the left
    // edge at -100.
    return {-stageDelta().center(), state.logical};
}

QRectF StageManager::stageOldRect()
{
    return {QPointF(), state.design};
}

QRectF StageManager::stageDelta()
{
    return {QPointF(), state.delta};
}

void StageManager::add(const QString& itemName, int xPosition, int yPosition, bool resizeByX, bool resizeByY)
{
    // The rule stays in force for clips that join the stage later.
    state.rules.push_back({itemName, xPosition, yPosition, resizeByX, resizeByY});
    if (!state.locked)
        anchorAll();
}

void StageManager::lock()
{
    // Holds back only the search in add(); clips that join the stage meanwhile are still anchored
    // by the rules recorded so far.
    state.locked = true;
}

void StageManager::unLock()
{
    state.locked = false;
    anchorAll();
}

} // namespace orvanta
