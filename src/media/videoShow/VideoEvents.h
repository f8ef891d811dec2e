/*
 * Carries the play state along with the event's type; `statusPlay` defaults to false, so it tells
 * something only on VIDEO_STATUS_CHANGED.
 */
#pragma once

#include "platform/events/Event.h"

namespace orvanta {

/// Bubbles from a VideoClass.
class VideoEvents : public Event {
public:
    static constexpr EventType VIDEO_LOADED = "VIDEO_LOADED";
    static constexpr EventType VIDEO_NOT_FOUND = "VIDEO_NOT_FOUND";
    static constexpr EventType VIDEO_STATUS_CHANGED = "VIDEO_STATUS_CHANGED";

    explicit VideoEvents(EventType type, bool statusPlay = false) : Event(type, true), statusPlay(statusPlay) {}

    bool statusPlay;
};

} // namespace orvanta
