/*
 * Slides up to four drawers in from the edges of the stage, all kept in one State. Presses,
 * releases and the public calls choose the current drawer and the origin of a drag; onTick() then
 * eases the root or the clips towards the opening that wantedOpening() derives from these two.
 * wake() starts the ticks, and outside a drag the first tick that changes nothing stops them, so a
 * change of state has to wake them again. setMenu() comes first: until it has found the root,
 * nothing moves and no press is heard.
 */
#include "controls/sliderMenu/SliderManager.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <array>

namespace orvanta {

namespace {

/// The width of the zone in which a press starts a drag.
constexpr double edgeZone = 35;
// The part of the remaining way that a tick covers: with 2, a distance of 100 shrinks to 50, then
// to 25.
constexpr double easingDivisor = 2;

struct Drawer {
    SliderManager::Side side;
    /// The unit vector along which it opens.
    QPointF inward;
    // Empty until setMenu() fills this side, so it is tested before use.
    Weak<Clip> clip;
    // How far the drawer moves to be fully open.
    double size = 0;
    // The clip's place when closed, to which the opening is added.
    QPointF home;

    // Positive towards open. For the right drawer, a move by (-40, 5) gives 40.
    double inwardPart(QPointF vector) const { return QPointF::dotProduct(vector, inward); }
};

struct KeptObject {
    Weak<DisplayObject> object;
    // The place at registration, from which the root's offset is later subtracted.
    QPointF position;
};

struct State {
    Drawer left{SliderManager::LEFT_MENU, {1, 0}};
    Drawer top{SliderManager::TOP_MENU, {0, 1}};
    Drawer right{SliderManager::RIGHT_MENU, {-1, 0}};
    Drawer bottom{SliderManager::BOTTOM_MENU, {0, -1}};
    Weak<DisplayObject> root;
    bool manageFrames = true;
    bool locked = false;
    /// The drawer that is open or being dragged.
    Drawer* current = nullptr;
    /// During a drag: where the pointer would be with the drawer closed.
    std::optional<QPointF> dragOrigin;
    std::vector<KeptObject> keptObjects;

    /// In the order in which openMenu() prefers them.
    std::array<Drawer*, 4> drawers() { return {&left, &right, &top, &bottom}; }
};

State state;

// Without a side, the first drawer that has a clip. A named side is found even without one, which
// setMenu() needs to fill it; an unknown name gives null.
Drawer* drawerOn(SliderManager::Side side)
{
    for (Drawer* drawer : state.drawers()) {
        if (side.empty() ? drawer->clip != nullptr : drawer->side == side)
            return drawer;
    }
    return nullptr;
}

void onTick();

/// The drawers follow the ticks until they rest where they are wanted.
void wake()
{
    if (state.root)
        Stage::instance().on(Event::ENTER_FRAME, &onTick, {.follows = true});
}

// Ends a drag, if there is one, and lets the ticks bring the given drawer fully open, or close
// everything for null.
void settleOn(Drawer* drawer)
{
    state.current = drawer;
    state.dragOrigin.reset();
    wake();
}

void beginDrag(Drawer& drawer, QPointF point, double openedBy)
{
    // Reads state.current before the next line replaces it. An open drawer starts from its present
    // opening and does not jump: with the root at 200, a press at 220 puts the origin at 20, so
    // the dragged distance begins at 200.
    state.dragOrigin = point - QPointF(state.current == &drawer ? openedBy : 0, 0);
    state.current = &drawer;
    wake();
}

void onPress(const MouseEvent& event)
{
    if (state.locked || !state.root)
        return;
    const QPointF point = event.stagePosition;
    const bool rootMoves = SliderManager::moveStage;
    // Measured within the root if that moves, so that the page pushed aside by the left drawer
    // still begins at 0.
    const double x = rootMoves ? state.root->globalToLocal(point).x() : point.x();
    const auto isCurrent = [](const Drawer& drawer) { return state.current == &drawer; };
    Drawer& left = state.left;
    Drawer& right = state.right;

    // The order decides in the corners, where a side drawer wins over top and bottom. A closed
    // drawer is caught near its edge, an open side drawer at the page beside it. Any other press
    // keeps the current drawer if it hits its clip, and closes it if not.
    if (left.clip && (isCurrent(left) ? x > (rootMoves ? 0 : left.clip->x()) : x < edgeZone))
        beginDrag(left, point, rootMoves ? state.root->x() : left.clip->x());
    else if (right.clip && (isCurrent(right) ? x < right.clip->x() + edgeZone : x > right.clip->x() - edgeZone))
        beginDrag(right, point, rootMoves ? state.root->x() : -right.size);
    else if (state.top.clip && !isCurrent(state.top) && point.y() < edgeZone)
        beginDrag(state.top, point, 0);
    else if (state.bottom.clip && !isCurrent(state.bottom) && point.y() > state.bottom.clip->y() - edgeZone)
        beginDrag(state.bottom, point, 0);
    else if (state.current && state.current->clip && state.current->clip->hitTestPoint(point))
        settleOn(state.current);
    else
        settleOn(nullptr);
}

void onRelease(const MouseEvent& event)
{
    if (state.locked || !state.dragOrigin)
        return;
    // A drag origin implies a current drawer: beginDrag() sets both, and settleOn() clears the
    // origin.
    const Drawer& drawer = *state.current;
    const double distance = drawer.inwardPart(event.stagePosition - *state.dragOrigin);
    const bool sideways = drawer.inward.x() != 0;
    // Half of the size decides: with 200, a side drawer pulled out by 90 closes again and one
    // pulled out by 100 opens fully.
    settleOn((sideways ? distance : std::abs(distance)) < drawer.size / 2 ? nullptr : state.current);
}

/// How far the current drawer ought to be open.
double wantedOpening()
{
    if (!state.current)
        return 0;
    if (!state.dragOrigin)
        return state.current->size;
    // Limited to the drawer's size: with 200, a pull of 250 counts as 200 and one of -30 as 0.
    const double dragged = state.current->inwardPart(Stage::instance().input().position() - *state.dragOrigin);
    return std::max(0.0, std::min(dragged, state.current->size));
}

void ease(DisplayObject& object, QPointF goal, double divisor)
{
    const QPointF remaining = goal - object.position();
    // Halving alone would keep approaching the goal in ever smaller steps; the jump over the last
    // 0.01 makes the place equal to it, so that the ticks can end. A divisor of 1 arrives at once.
    object.setPosition(remaining.manhattanLength() < 0.01 ? goal : goal - remaining * (1 - 1 / divisor));
}

int frameOfOpening(const Clip& clip, double fraction)
{
    // Rounded up and at least 1, the first frame. Of 20 frames, a fraction of 0.51 shows frame 11,
    // and 0 shows frame 1.
    return std::max(1, toInt32(std::ceil(std::min(fraction, 1.0) * clip.totalFrames())));
}

void showOpening(Clip& clip, double fraction)
{
    const int frame = frameOfOpening(clip, fraction);
    if (frame != clip.currentFrame())
        clip.gotoAndStop(frame);
}

void animate(double divisor)
{
    if (!state.root)
        return;
    const double opening = wantedOpening();
    const QPointF offset = state.current ? state.current->inward * opening : QPointF();
    if (SliderManager::moveStage)
        ease(*state.root, offset, divisor);
    // Taken after the root has moved, so the frames keep pace with its easing rather than with the
    // goal. If the root stays put, they show the wanted opening directly.
    const double shown = SliderManager::moveStage ? std::hypot(state.root->x(), state.root->y()) : opening;

    for (Drawer* drawer : state.drawers()) {
        if (!drawer->clip)
            continue;
        const bool current = drawer == state.current;
        // A drawer that is not current goes to its first frame at once, even while the root is
        // still gliding back.
        if (state.manageFrames)
            showOpening(*drawer->clip, current ? shown / drawer->size : 0);
        if (!SliderManager::moveStage)
            ease(*drawer->clip, drawer->home + (current ? offset : QPointF()), divisor);
    }
    // Needs the root's new position: with the root at -100, an object kept at 10 is put at 110 and
    // so appears not to move.
    for (const KeptObject& kept : state.keptObjects) {
        if (kept.object)
            kept.object->setPosition(kept.position - state.root->position());
    }
}

/// Where everything that the drawers move stands, and the frames they show.
std::vector<QPointF> places()
{
    std::vector<QPointF> all{state.root->position()};
    for (const Drawer* drawer : state.drawers()) {
        // The frame is wrapped in a point so that a single comparison of two lists covers places
        // and frames alike.
        if (drawer->clip)
            all.insert(all.end(), {drawer->clip->position(), QPointF(drawer->clip->currentFrame(), 0)});
    }
    for (const KeptObject& kept : state.keptObjects) {
        if (kept.object)
            all.push_back(kept.object->position());
    }
    return all;
}

/// Whether a tick would move or turn anything, as animate() would find it.
bool wouldMove()
{
    if (!state.root)
        return false;
    if (state.dragOrigin)
        return true;
    const double opening = wantedOpening();
    const QPointF offset = state.current ? state.current->inward * opening : QPointF();
    if (SliderManager::moveStage && state.root->position() != offset)
        return true;
    // If the root moves, it rests at its goal by now, so this equals the opening.
    const double shown = SliderManager::moveStage ? std::hypot(state.root->x(), state.root->y()) : opening;
    for (const Drawer* drawer : state.drawers()) {
        if (!drawer->clip)
            continue;
        const bool current = drawer == state.current;
        if (state.manageFrames &&
            drawer->clip->currentFrame() != frameOfOpening(*drawer->clip, current ? shown / drawer->size : 0))
            return true;
        if (!SliderManager::moveStage && drawer->clip->position() != drawer->home + (current ? offset : QPointF()))
            return true;
    }
    return std::ranges::any_of(state.keptObjects, [](const KeptObject& kept) {
        return kept.object && kept.object->position() != kept.position - state.root->position();
    });
}

bool caughtUp()
{
    return !wouldMove();
}

void onTick()
{
    if (!state.root)
        return;
    const std::vector<QPointF> before = places();
    animate(easingDivisor);
    // A drag follows the pointer; otherwise a tick that moved nothing is followed by others like it.
    if (!state.dragOrigin && places() == before)
        Stage::instance().off(Event::ENTER_FRAME, Listener(&onTick));
}

// Climbs to the ancestor directly below the stage, or to the topmost one if the object is not on
// the stage.
DisplayObject* rootOf(DisplayObject* object)
{
    while (object->parent() && object->parent() != &Stage::instance())
        object = object->parent();
    return object;
}

} // namespace

void SliderManager::setMenu(Clip* yourMenu, double deltaSlide, Side menuPosition, bool manageFrames, bool moveTheStage)
{
    moveStage = moveTheStage;
    state.manageFrames = manageFrames;
    if (manageFrames)
        yourMenu->stop();
    // Only the first registration adds the listeners; later calls just update a drawer.
    if (!state.root) {
        state.root = rootOf(yourMenu);
        Stage::instance().on(MouseEvent::MOUSE_DOWN, &onPress);
        Stage::instance().on(MouseEvent::MOUSE_UP, &onRelease);
        // Whatever moves a drawer or the stage from outside is eased back on the ticks that follow.
        Stage::instance().followChanges(&wake, &caughtUp);
    }
    if (Drawer* drawer = drawerOn(menuPosition)) {
        drawer->clip = yourMenu;
        drawer->size = deltaSlide;
        // The present place counts as closed, so a drawer that is registered again has to be back
        // home first. OrvantaMain sees to that with hide(true) before a resize.
        drawer->home = yourMenu->position();
    }
    wake();
}

void SliderManager::openMenu(Side menuDirection)
{
    unLock();
    settleOn(drawerOn(menuDirection));
}

void SliderManager::hide(bool instanceHide)
{
    settleOn(nullptr);
    // The goal is already the closed state here, and a divisor of 1 reaches it without waiting for
    // a tick.
    if (instanceHide)
        animate(1);
}

void SliderManager::switchMenu(Side menuDirection)
{
    unLock();
    Drawer* drawer = drawerOn(menuDirection);
    // If another drawer is open, this one takes its place.
    settleOn(drawer == state.current ? nullptr : drawer);
}

bool SliderManager::isOpen()
{
    return state.current != nullptr;
}

void SliderManager::lock(bool closeBeforLock)
{
    if (closeBeforLock)
        hide();
    // Only presses and releases look at this, so a drawer that hide() has just closed still glides
    // home.
    state.locked = true;
}

void SliderManager::unLock()
{
    state.locked = false;
    wake();
}

bool SliderManager::isLocked()
{
    return state.locked;
}

void SliderManager::doNotActOnThisObject(DisplayObject* excludedObject)
{
    // Ignored until a drawer is registered, as there is no root to hold against.
    if (state.root)
        state.keptObjects.push_back({excludedObject, excludedObject->position()});
    wake();
}

void SliderButtonSwitcher::init()
{
    setButtonMode(true);
    on(MouseEvent::CLICK, this, [] {
        // Closes whichever drawer is open; otherwise opens the first one available, which also
        // lifts a lock.
        if (SliderManager::isOpen())
            SliderManager::hide();
        else
            SliderManager::openMenu();
    });
}

} // namespace orvanta
