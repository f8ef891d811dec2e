#pragma once

#include "platform/events/Callback.h"

#include <optional>

namespace orvanta {

namespace detail {

void runInBackground(std::function<void()> work, std::function<void()> done);

} // namespace detail

/// Does slow work on another thread, and hands over its result on a later turn unless the callback's owner is gone.
/// The work may touch only the values that it has captured: no object, no store and nothing on the display tree.
template <class Result>
void inBackground(std::function<Result()> work, Callback<void(const Result&)> done)
{
    const auto result = std::make_shared<std::optional<Result>>();
    detail::runInBackground([result, work = std::move(work)] { result->emplace(work()); },
                            [result, done = std::move(done)] { done(**result); });
}

} // namespace orvanta
