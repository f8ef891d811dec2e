#pragma once

#include <memory>
#include <type_traits>

namespace orvanta {

/// The base of everything that can own a listener, a timer or a callback.
///
/// Objects that others share are made with make<T>(). An Object may also be a member, a local or a static; it then
/// serves as an owner just the same, but cannot be shared.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    /// A copy is a new owner: nothing that belongs to the original passes to it. (The base's copy starts unshared.)
    Object(const Object& other) : enable_shared_from_this(other) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so assigning to itself is harmless.
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

protected:
    /// The second phase of construction: the object is shared by now, and a clip has its children.
    virtual void init() {}

private:
    template <class>
    friend class Weak;
    friend class Factory;

    struct Life {
        bool ended = false;
        bool shared = false;
    };

    /// Runs between the constructor and init().
    virtual void assemble() {}
    const std::shared_ptr<Life>& life() const;

    mutable std::shared_ptr<Life> life_;
};

/// Takes a freshly allocated object through the rest of its construction.
class Factory {
public:
    static void finish(Object& object);
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    Factory::finish(*object);
    return object;
}

/// Another share of an object that was made with make(); null for null.
template <class T>
std::shared_ptr<T> share(T* object)
{
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

/// A pointer that reads null once its object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), base_(object), life_(object ? base_->life() : nullptr) {}
    template <class U>
    Weak(const std::shared_ptr<U>& object) : Weak(object.get())
    {
    }

    T* get() const
    {
        // A shared object counts as gone from the moment its destructors start.
        const bool alive = life_ && !life_->ended && !(life_->shared && base_->weak_from_this().expired());
        return alive ? object_ : nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* object_ = nullptr;
    const Object* base_ = nullptr;
    std::shared_ptr<Object::Life> life_;
};

/// The owner of what a static service registers for the whole run.
Object* wholeRun();

} // namespace orvanta
