#pragma once

#include "platform/events/Event.h"
#include "platform/values/Value.h"

namespace orvanta {

class URLSaverEvent : public Event {
public:
    static constexpr EventType LOADING = "LOADING";
    static constexpr EventType LOAD_COMPLETE = "LOAD_COMPLETE";
    /// The answer was larger than the download may be. It is not asked for again.
    static constexpr EventType TOO_LARGE = "TOO_LARGE";
    /// For consumers to pass on. The cache never sends it: it tries again instead.
    static constexpr EventType NO_INTERNET = "NO_INTERNET";

    explicit URLSaverEvent(EventType type, double precent = 0, Bytes loadedBytes = nullptr, QString offlineTarget = {})
        : Event(type), precent(precent), loadedBytes(std::move(loadedBytes)), offlineTarget(std::move(offlineTarget))
    {
    }

    /// From 0 to 1; 0 while the server has announced no size.
    double precent;
    /// Null from a saver that gives only the path.
    Bytes loadedBytes;
    /// The file URL of the local copy; empty when the bytes could not be saved.
    QString offlineTarget;
};

} // namespace orvanta
