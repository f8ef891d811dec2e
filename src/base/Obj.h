#pragma once

#include "platform/artwork/Classes.h"
#include "platform/values/Model.h"

namespace orvanta {

/// Finding, removing and examining the parts of the display tree.
class Obj {
public:
    /// The first direct child of that name, when it is a T.
    template <class T = DisplayObject>
    static T* get(const QString& name, const Container* container)
    {
        return container ? container->findPart<T>(name) : nullptr;
    }

    /// Every container of that name in the subtree, its root included, in the reverse of a depth-first walk.
    /// Never empty: one null entry stands for none.
    static std::vector<Container*> getAllChilds(const QString& name, Container* container);
    /// Entry 0 of getAllChilds(), when it is a T.
    template <class T = Clip>
    static T* getDeep(const QString& name, Container* container)
    {
        return dynamic_cast<T*>(getAllChilds(name, container).front());
    }
    /// Every clip of that name below the container, depth first.
    static std::vector<Clip*> getChildIn(const QString& name, const Container* container);

    template <class T>
    static T* findThisClass(const Container* container, bool searchOnGrandChilds = false)
    {
        for (const auto& child : container->children()) {
            if (T* match = dynamic_cast<T*>(child.get()))
                return match;
            const auto* clip = searchOnGrandChilds ? dynamic_cast<const Clip*>(child.get()) : nullptr;
            if (T* match = clip ? findThisClass<T>(clip, true) : nullptr)
                return match;
        }
        return nullptr;
    }

    /// Every T below the container, depth first.
    template <class T>
    static std::vector<T*> findAllClass(const Container* container)
    {
        std::vector<T*> matches;
        for (DisplayObject* object : descendants(container)) {
            if (T* match = dynamic_cast<T*>(object))
                matches.push_back(match);
        }
        return matches;
    }

    /// Stops the clips in it and takes it off its parent.
    static void remove(DisplayObject* object);
    /// A lambda has no identity: only a method or a plain function is safe to set twice.
    static void setButton(EventDispatcher* target, const Listener& onClick);
    static bool imInStage(const DisplayObject* object) { return object->stage() != nullptr; }
    /// Swaps places with the top-most sibling.
    static void moveToFront(DisplayObject* object);
    /// Goes on top; the siblings keep their order.
    static void moveFront(DisplayObject* object);
    /// Until the clip leaves the stage, each addition inside it calls back with the clip and every clip in it.
    static void onAddSomething(Clip* clip, const Callback<void(Clip&)>& callback);
    static void setPosition(DisplayObject* object, QPointF point) { object->setPosition(point); }
    /// The horizontal scale with those of all ancestors.
    static double getScale(const DisplayObject* object);
    /// False when the object or an ancestor is hidden.
    static bool getVisible(const DisplayObject* object);
    static bool getImOnStage(const DisplayObject*) { return true; }

    /// Null for a name that is no class.
    static const ClassInfo* generateClass(const QString& className) { return Classes::find(className); }
    static const ClassInfo* getObjectClass(const Object& object) { return Classes::find(typeid(object)); }
    static Record createReadAbleObject(const Model& model) { return model.toRecord(); }

    static void playAll(Clip* clip);
    static void stopAll(Clip* clip);

    /// Whether nothing that could take a touch lies above the object, at its centre or at a point of the stage.
    /// Native views ask this of their placeholder, and hide while it is covered.
    static bool isAccesibleByMouse(const DisplayObject* object, bool ignoreAllTextsOnTheStage = true,
                                   std::optional<QPointF> testPoint = {});
    /// A few lines for the debug log.
    static QString displayObjectInfo(const DisplayObject* object);

private:
    /// An object before its descendants, children in order.
    static std::vector<DisplayObject*> descendants(const Container* container);
};

} // namespace orvanta
