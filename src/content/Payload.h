#pragma once

#include "platform/values/Model.h"

#include <any>

namespace orvanta {

/// A shared object of any type, carried for whoever knows what it is. Copies share the object.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    template <class T>
    Payload(std::shared_ptr<T> object)
    {
        if (object)
            object_ = std::shared_ptr<StoredAs<T>>(std::move(object));
    }

    explicit operator bool() const { return object_.has_value(); }

    /// Null when it is no T. A record also answers to its base classes; anything else only to its own type.
    template <class T>
    std::shared_ptr<T> as() const
    {
        const auto* stored = std::any_cast<std::shared_ptr<StoredAs<T>>>(&object_);
        if constexpr (std::is_base_of_v<Model, T>)
            return stored ? std::dynamic_pointer_cast<T>(*stored) : nullptr;
        else
            return stored ? *stored : nullptr;
    }

private:
    template <class T>
    using StoredAs = std::conditional_t<std::is_base_of_v<Model, T>, Model, T>;

    std::any object_;
};

} // namespace orvanta
