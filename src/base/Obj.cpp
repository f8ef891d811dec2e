/*
 * Searches the display tree, changes the order and playback of its parts, and judges whether an
 * object can be touched. The searches by class or name rest on one depth-first list of raw
 * pointers, which own nothing and hold good only while the tree keeps those objects. The touch
 * test takes the objects under a point and asks covers() about each, comparing positions below the
 * nearest shared container.
 */
#include "base/Obj.h"

#include "base/ClickBlocker.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <map>

namespace orvanta {

namespace {

void collectDescendants(const Container& container, std::vector<DisplayObject*>& objects)
{
    for (const auto& child : container.children()) {
        objects.push_back(child.get());
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            collectDescendants(*inner, objects);
    }
}

/// The child of `ancestor` that is or holds the object.
const DisplayObject* branchOf(const DisplayObject* object, const Container* ancestor)
{
    // `ancestor` must really lie above the object; otherwise the walk runs past the root onto a
    // null parent.
    while (object->parent() != ancestor)
        object = object->parent();
    return object;
}

// Whether `candidate` lies above `object` and could take its touch. The object itself and its own
// descendants do not count.
bool covers(const DisplayObject& candidate, const DisplayObject& object, bool ignoreStageTexts)
{
    const auto* container = dynamic_cast<const Container*>(&object);
    if (&candidate == &object || (container && container->contains(&candidate)))
        return false;
    if (dynamic_cast<const ClickBlocker*>(&candidate))
        return false;
    // Climbs to the nearest container holding both. The candidate itself is passed over, so when
    // it is an ancestor of the object both branches below are the same child, and it does not
    // cover.
    const Container* common = object.parent();
    while (common && (common == &candidate || !common->contains(&candidate)))
        common = common->parent();
    if (!common)
        return false;

    // The child of the shared container decides, not the candidate deep inside it: its own
    // mouseEnabled() if it is interactive, else the container's mouseChildren().
    const DisplayObject* branch = branchOf(&candidate, common);
    const auto* interactive = dynamic_cast<const InteractiveObject*>(branch);
    if (interactive ? !interactive->mouseEnabled() : !common->mouseChildren())
        return false;
    if (common == &Stage::instance() && dynamic_cast<const TextField*>(branch) && ignoreStageTexts)
        return false;
    // Later children are drawn on top: a branch at index 2 covers one at index 1.
    return common->childIndex(branch) > common->childIndex(branchOf(&object, common));
}

} // namespace

std::vector<DisplayObject*> Obj::descendants(const Container* container)
{
    std::vector<DisplayObject*> objects;
    collectDescendants(*container, objects);
    return objects;
}

// Entry 0 is the last match of the walk. If the root and a child of it both have the name, the
// child comes first and the root last.
std::vector<Container*> Obj::getAllChilds(const QString& name, Container* container)
{
    if (!container)
        throw std::invalid_argument("whattt???");
    std::vector<Container*> matches = findAllClass<Container>(container);
    matches.insert(matches.begin(), container);
    std::erase_if(matches, [&](const Container* candidate) { return candidate->name() != name; });
    std::ranges::reverse(matches);
    // Keeps front() valid for getDeep(), whose cast then turns the null entry into a null result.
    if (matches.empty())
        matches.push_back(nullptr);
    return matches;
}

std::vector<Clip*> Obj::getChildIn(const QString& name, const Container* container)
{
    std::vector<Clip*> matches = findAllClass<Clip>(container);
    std::erase_if(matches, [&](const Clip* candidate) { return candidate->name() != name; });
    return matches;
}

void Obj::remove(DisplayObject* object)
{
    if (auto* clip = dynamic_cast<Clip*>(object))
        stopAll(clip);
    if (object)
        object->removeFromParent();
}

void Obj::setButton(EventDispatcher* target, const Listener& onClick)
{
    if (!target)
        return;
    if (auto* clip = dynamic_cast<Clip*>(target)) {
        clip->setButtonMode(true);
        clip->setMouseChildren(false);
    }
    // Taking the listener off first keeps a repeated call from registering it twice, so one click
    // calls it once.
    target->off(MouseEvent::CLICK, onClick);
    target->on(MouseEvent::CLICK, onClick);
}

// From a, b, c, moving a gives c, b, a; moveFront() gives b, c, a. back() is valid because the
// object is itself a child.
void Obj::moveToFront(DisplayObject* object)
{
    if (Container* parent = object->parent())
        parent->swapChildren(object, parent->children().back().get());
}

void Obj::moveFront(DisplayObject* object)
{
    if (Container* parent = object->parent())
        parent->setChildIndex(object, parent->numChildren() - 1);
}

void Obj::onAddSomething(Clip* clip, const Callback<void(Clip&)>& callback)
{
    // Serves only as the owner of these listeners, shared by all clips. Through it offAll()
    // removes just this function's listeners, so a second call for a clip replaces its first
    // callback.
    static Object watcher;
    clip->offAll(&watcher);
    clip->on(Event::REMOVED_FROM_STAGE, &watcher, [clip] { clip->offAll(&watcher); });
    clip->on(Event::ADDED, &watcher, [clip, callback](Event& event) {
        // The clip's own addition to a parent arrives here too and is not an addition inside it.
        if (event.target() == clip)
            return;
        callback(*clip);
        // Clips reported earlier are reported again at each addition, so the callback must bear
        // repeated calls.
        for (Clip* inner : findAllClass<Clip>(clip))
            callback(*inner);
    });
}

// A null parent ends the recursion with 1, so 0.5 inside a parent of 0.5 gives 0.25.
double Obj::getScale(const DisplayObject* object)
{
    return object ? object->scaleX() * getScale(object->parent()) : 1;
}

bool Obj::getVisible(const DisplayObject* object)
{
    return !object || (object->visible() && getVisible(object->parent()));
}

void Obj::playAll(Clip* clip)
{
    clip->play();
    for (Clip* inner : findAllClass<Clip>(clip))
        inner->play();
}

void Obj::stopAll(Clip* clip)
{
    clip->stop();
    for (Clip* inner : findAllClass<Clip>(clip))
        inner->stop();
}

bool Obj::isAccesibleByMouse(const DisplayObject* object, bool ignoreAllTextsOnTheStage,
                             std::optional<QPointF> testPoint)
{
    if (!object || !object->stage())
        return false;
    // When the object is itself a text field, other texts directly on the stage are ignored
    // whatever the caller asked.
    const bool ignoreStageTexts = ignoreAllTextsOnTheStage || dynamic_cast<const TextField*>(object);
    return std::ranges::none_of(object->stage()->objectsUnderPoint(testPoint.value_or(object->stageBounds().center())),
                                [&](const DisplayObject* hit) { return covers(*hit, *object, ignoreStageTexts); });
}

QString Obj::displayObjectInfo(const DisplayObject* object)
{
    // A class that Classes does not know is shown by its typeid name.
    const ClassInfo* info = getObjectClass(*object);
    QStringList lines{"Name: " + object->name(), "Type: " + (info ? info->name : QString(typeid(*object).name()))};
    if (object->stage()) {
        const QRectF area = object->stageBounds();
        lines << QString("Area on : (x=%1, y=%2, w=%3, h=%4)")
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height());
    }
    // Prepending puts the root first, and each name is followed by a dot, as in "root.menu.ok.".
    QString location;
    for (const DisplayObject* step = object; step; step = step->parent())
        location.prepend(step->name() + u'.');
    lines << "Location: " + location;
    return u'\t' + lines.join("\n\t");
}

} // namespace orvanta
