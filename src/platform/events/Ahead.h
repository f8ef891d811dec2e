#pragma once

#include <future>
#include <system_error>
#include <type_traits>

namespace orvanta {

/// Starts work whose result the main thread takes later, on a thread of its own. Where no thread can be had, the
/// work is done on the main thread when its result is first asked for, so that nothing fails for want of a thread.
template <class Work>
std::future<std::invoke_result_t<Work>> startAhead(Work work)
{
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

} // namespace orvanta
