#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace orvanta {

/// Puts a text in the title bar; an empty one clears it. Bubbles.
class TitleEvent : public Event {
public:
    static constexpr EventType CHANGE_TITLE = "CHANGE_TITLE";

    explicit TitleEvent(QString title) : Event(CHANGE_TITLE, true), title(std::move(title)) {}

    QString title;
};

} // namespace orvanta
