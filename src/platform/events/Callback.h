#pragma once

#include "platform/events/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>

namespace orvanta {

namespace detail {

template <class F>
struct SoleParameter : SoleParameter<decltype(&F::operator())> {
};
template <class R, class A>
struct SoleParameter<R (*)(A)> : std::type_identity<A> {
};
template <class R, class C, class A>
struct SoleParameter<R (C::*)(A)> : std::type_identity<A> {
};
template <class R, class C, class A>
struct SoleParameter<R (C::*)(A) const> : std::type_identity<A> {
};

void warnOfWrongArgument(const std::type_info& wanted, const std::type_info& given);

/// The bytes of a function or method pointer; all zero for a lambda.
using FunctionId = std::array<char, 16>;

template <class F>
FunctionId functionId(const F& function)
{
    FunctionId id{};
    if constexpr (std::is_pointer_v<F> || std::is_member_function_pointer_v<F>)
        std::memcpy(id.data(), &function, sizeof function);
    return id;
}

} // namespace detail

template <class Signature = void()>
class Callback;

/// A function that belongs to an owner and falls silent when the owner is gone.
///
/// Write `{this, &Page::refresh}`, `{this, [this] { ... }}`, or, for static code, a plain function or a lambda that
/// captures nothing. The function may leave out all arguments, or take a subclass of a sole event argument.
/// Two callbacks are equal when they are copies, or name the same method of the same owner or the same function.
/// A callback may replace or destroy itself while it runs, and its owner lives until it returns.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class F>
    Callback(Owner* owner, F function)
    {
        auto target = std::make_shared<Target>();
        target->owner = Weak<const Object>(owner);
        target->id = detail::functionId(function);
        if constexpr (std::is_member_function_pointer_v<F>)
            target->call = [owner, function](Args... args) -> R { return adapt(function, owner)(args...); };
        else
            target->call = [function](Args... args) mutable -> R { return adapt(function)(args...); };
        target_ = std::move(target);
    }

    template <class F>
    requires(std::is_function_v<std::remove_pointer_t<F>> || std::is_empty_v<F>) Callback(F function)
        : Callback(wholeRun(), function)
    {
    }

    /// False when empty or silent.
    explicit operator bool() const { return owner() != nullptr; }
    const Object* owner() const { return target_ ? target_->owner.get() : nullptr; }

    R operator()(Args... args) const
    {
        const auto target = target_;
        const Object* receiver = owner();
        if (!receiver)
            return R();
        const auto keepAlive = receiver->weak_from_this().lock();
        return target->call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const
    {
        return target_ == other.target_ || (owner() && owner() == other.owner() && target_->id == other.target_->id &&
                                            target_->id != detail::FunctionId{});
    }

private:
    struct Target {
        Weak<const Object> owner;
        detail::FunctionId id;
        std::function<R(Args...)> call;
    };

    template <class F, class... Bound>
    static auto adapt(F& function, Bound... bound)
    {
        return [&function, bound...]([[maybe_unused]] Args&... args) -> R {
            if constexpr (std::is_invocable_v<F&, Bound..., Args&...>) {
                return static_cast<R>(std::invoke(function, bound..., args...));
            } else if constexpr (std::is_invocable_v<F&, Bound...>) {
                return static_cast<R>(std::invoke(function, bound...));
            } else {
                using Wanted = std::remove_reference_t<typename detail::SoleParameter<std::remove_const_t<F>>::type>;
                if (auto* narrowed = (dynamic_cast<Wanted*>(&args), ...))
                    return static_cast<R>(std::invoke(function, bound..., *narrowed));
                detail::warnOfWrongArgument(typeid(Wanted), typeid(args)...);
                return R();
            }
        };
    }

    std::shared_ptr<const Target> target_;
};

} // namespace orvanta
