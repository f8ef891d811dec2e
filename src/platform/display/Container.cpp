/*
 * Keeps the ordered child list in step with each child's parent pointer and announces the changes
 * by events. insert() and adoptAndFinish() attach the child first and dispatch afterwards, so that
 * listeners find it in place; removeChild() dispatches first and detaches afterwards. Listeners
 * may change the tree in the middle of this, so removal checks parent_ again after dispatching,
 * and shared references hold what is still needed.
 */
#include "platform/display/Container.h"

#include "platform/events/Turn.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace orvanta {

Container::~Container()
{
    // A child with other owners outlives its container and must not keep a pointer to it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

DisplayObject* Container::childAt(int index) const
{
    return index >= 0 && index < numChildren() ? children_[std::size_t(index)].get() : nullptr;
}

int Container::childIndex(const DisplayObject* child) const
{
    const auto found = std::ranges::find_if(children_, [&](const auto& own) { return own.get() == child; });
    return found == children_.end() ? -1 : int(found - children_.begin());
}

bool Container::contains(const DisplayObject* object) const
{
    while (object && object != this)
        object = object->parent_;
    return object != nullptr;
}

DisplayObject* Container::resolve(QStringView path) const
{
    const qsizetype slash = path.indexOf(u'/');
    const QStringView first = slash < 0 ? path : path.left(slash);
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name() == first; });
    if (found == children_.end())
        return nullptr;
    if (slash < 0)
        return found->get();
    // For "a/b/c" the child a is asked for "b/c". Only the first child of that name is tried, even
    // when a later one of the same name holds the rest.
    const Container* inner = (*found)->asContainer();
    return inner ? inner->resolve(path.mid(slash + 1)) : nullptr;
}

void Container::throwMissingPart(const QString& path) const
{
    throw DesignError(
        QString("%1 (%2) has no part \"%3\" of the expected kind").arg(name(), typeid(*this).name(), path));
}

void Container::insert(const std::shared_ptr<DisplayObject>& child, int index)
{
    if (!child || (child->asContainer() && child->asContainer()->contains(this)))
        throw std::invalid_argument("A container cannot hold nothing, itself or its ancestor");
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return;
    }

    const auto keepAlive = weak_from_this().lock();
    // A REMOVED listener may put the child under yet another parent, so this repeats until it has
    // none.
    while (child->parent_)
        child->removeFromParent();
    attach(child, index);
    child->dispatch(Event::ADDED, true);
    announceStage(*child, true);
}

void Container::adoptAndFinish(const std::shared_ptr<DisplayObject>& child, int index)
{
    attach(child, index);
    try {
        Factory::finish(*child);
    } catch (...) {
        removeChild(child.get());
        throw;
    }
    // The child may have been taken off again while it was being finished.
    if (child->parent_ == this)
        child->dispatch(Event::ADDED, true);
    announceStage(*child, true);
}

void Container::attach(const std::shared_ptr<DisplayObject>& child, int index)
{
    // Read before the insertion changes the count: only a child that lands at the end can extend
    // the bounds already measured.
    const bool appended = index >= numChildren();
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    if (appended)
        invalidateBoundsAfterAppending(*this);
    else
        invalidateBounds();
}

void Container::removeChild(DisplayObject* child)
{
    if (!child || child->parent_ != this)
        return;
    const auto keepAlive = weak_from_this().lock();
    const auto leaving = share(child);
    keepForTurn(leaving);

    // A listener may remove the child again, which must then take effect without being announced twice.
    if (!child->leaving_) {
        const QScopedValueRollback announcing(child->leaving_, true);
        child->dispatch(Event::REMOVED, true);
    }
    if (child->parent_ == this)
        announceStage(*child, false);
    // A listener may have taken the child elsewhere. If it is still here, its index is looked up
    // only now, as the order may have changed too.
    if (child->parent_ != this)
        return;
    children_.erase(children_.begin() + childIndex(child));
    child->parent_ = nullptr;
    invalidateBounds();
    // What a listener added to the leaving branch has been told that it is on the stage.
    announceStage(*child, false);
}

void Container::announceStage(DisplayObject& object, bool onStage)
{
    if (onStage && !object.stage())
        return;
    // The flag changes before the event goes out, so a nested call from a listener does not send
    // the same event again.
    if (std::exchange(object.announcedOnStage_, onStage) != onStage)
        object.dispatch(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    if (const Container* container = object.asContainer()) {
        // Walks a copy, since listeners may change the list; children that have left meanwhile are
        // skipped.
        for (const auto& child : Children(container->children_)) {
            if (child->parent_ == container)
                announceStage(*child, onStage);
        }
    }
}

void Container::removeAllChildren()
{
    for (const auto& child : Children(children_))
        removeChild(child.get());
}

void Container::setChildIndex(const DisplayObject* child, int index)
{
    const int from = childIndex(child);
    if (from < 0 || from == std::clamp(index, 0, numChildren() - 1))
        return;
    const auto moved = children_[std::size_t(from)];
    // With A, B, C, moving A to index 2 leaves B, C, and inserting at 2 gives B, C, A. No event is
    // sent, for the parent stays the same.
    children_.erase(children_.begin() + from);
    attach(moved, index);
}

void Container::swapChildren(const DisplayObject* first, const DisplayObject* second)
{
    const int firstIndex = childIndex(first);
    const int secondIndex = childIndex(second);
    if (firstIndex < 0 || secondIndex < 0 || first == second)
        return;
    std::swap(children_[std::size_t(firstIndex)], children_[std::size_t(secondIndex)]);
    invalidateBounds();
}

std::vector<DisplayObject*> Container::objectsUnderPoint(QPointF stagePoint) const
{
    std::vector<DisplayObject*> hits;
    collectHits(globalToLocal(stagePoint), hits);
    return hits;
}

} // namespace orvanta
