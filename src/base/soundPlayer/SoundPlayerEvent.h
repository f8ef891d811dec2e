#pragma once

#include "platform/events/EventDispatcher.h"

#include <QtGlobal>

namespace orvanta {

class SoundPlayerEvent : public Event {
public:
    /// After every play(), and whenever a channel starts.
    static constexpr EventType PLAYED = "soundPlayed";
    static constexpr EventType PAUSED = "soundPasued";
    /// A channel was stopped, or a sound that does not loop has ended.
    static constexpr EventType STOPED = "soundStoped";
    static constexpr EventType LOADED = "LOADED";
    /// The end position given to play() was reached.
    static constexpr EventType WORD_COMPLETED = "WORD_COMPLETED";

    SoundPlayerEvent(EventType type, quint32 soundId, double callerId)
        : Event(type, true), SoundID(soundId), CallerID(callerId)
    {
    }

    quint32 SoundID;
    double CallerID;
};

class SoundEventDispatcher : public EventDispatcher {};

} // namespace orvanta
