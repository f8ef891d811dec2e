#pragma once

#include "platform/display/Clip.h"

#include <typeindex>

namespace orvanta {

struct ClassInfo {
    /// Dotted, as the artwork and the pages file give it.
    QString name;
    std::type_index type;
    /// Gives an object whose construction is not finished. Empty for a class that needs arguments.
    std::function<std::shared_ptr<Object>()> allocate;

    /// A finished object; null when the class needs arguments.
    std::shared_ptr<Object> create() const;
};

/// Classes by name. Each layer registers its own, explicitly, at start-up.
class Classes {
public:
    template <class T>
    static void add(const QString& name)
    {
        ClassInfo info{name, typeid(T)};
        if constexpr (std::is_default_constructible_v<T>)
            info.allocate = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
        add(std::move(info));
    }

    /// Null for an unknown class.
    static const ClassInfo* find(const QString& name);
    static const ClassInfo* find(std::type_index type);

private:
    static void add(ClassInfo info);
};

} // namespace orvanta
