#pragma once

#include "platform/display/DisplayObject.h"

#include <stdexcept>

namespace orvanta {

/// The artwork and the code do not fit each other, or the artwork is broken.
class DesignError : public std::runtime_error {
public:
    explicit DesignError(const QString& message) : runtime_error(message.toStdString()) {}
};

/// Owns its children and draws them in order, the last on top. A child that is taken off lives to the end of the turn.
class Container : public InteractiveObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    /// Copy the list before a loop that may add or remove children.
    const Children& children() const { return children_; }
    int numChildren() const { return int(children_.size()); }
    /// Null when out of range.
    DisplayObject* childAt(int index) const;
    /// -1 when it is no child.
    int childIndex(const DisplayObject* child) const;
    /// True for the container itself and for every descendant.
    bool contains(const DisplayObject* object) const;

    /// The first child of that name, when it is a T; "a/b" is the child b of the child a.
    template <class T = DisplayObject>
    T* findPart(QStringView path) const
    {
        return dynamic_cast<T*>(resolve(path));
    }
    template <class T = DisplayObject>
    T* findPart(const char* path) const
    {
        return findPart<T>(QString::fromUtf8(path));
    }
    /// The same for a part that must be there; throws DesignError otherwise.
    template <class T = DisplayObject>
    T& part(const QString& path) const
    {
        T* found = findPart<T>(path);
        if (!found)
            throwMissingPart(path);
        return *found;
    }

    /// Puts the child on top, taking it from its former parent. Adding a child again only moves it.
    template <class T>
    T* addChild(const std::shared_ptr<T>& child)
    {
        return addChildAt(child, numChildren());
    }
    /// The index is clamped.
    template <class T>
    T* addChildAt(const std::shared_ptr<T>& child, int index)
    {
        T* added = child.get();
        insert(child, index);
        return added;
    }
    /// Makes a T and adds it.
    template <class T, class... Args>
    T* add(Args&&... args)
    {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Does nothing when it is no child.
    void removeChild(DisplayObject* child);
    void removeChildAt(int index) { removeChild(childAt(index)); }
    void removeAllChildren();
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* first, const DisplayObject* second);

    /// When off, the container takes the hits on its descendants as its own.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    /// Every shown descendant whose own drawing holds the point, bottom first, whether it takes the mouse or not.
    std::vector<DisplayObject*> objectsUnderPoint(QPointF stagePoint) const;

protected:
    /// Adds an object whose construction is not finished, so that its init() finds its parent and its stage.
    void adoptAndFinish(const std::shared_ptr<DisplayObject>& child, int index);

private:
    friend class Timeline;

    const Container* asContainer() const override { return this; }
    DisplayObject* resolve(QStringView path) const;
    [[noreturn]] void throwMissingPart(const QString& path) const;
    void insert(const std::shared_ptr<DisplayObject>& child, int index);
    void attach(const std::shared_ptr<DisplayObject>& child, int index);
    static void announceStage(DisplayObject& object, bool onStage);

    Children children_;
    bool mouseChildren_ = true;
};

} // namespace orvanta
