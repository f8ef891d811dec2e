#pragma once

#include "controls/diagrams/calender/CalenderContents.h"
#include "platform/events/Event.h"

namespace orvanta {

/// Bubbles from a tapped day.
class CalenderEvent : public Event {
public:
    static constexpr EventType DATE_SELECTED = "DATE_SELECTED";

    CalenderEvent(EventType type, CalenderContents data, QDateTime beginDate, QDateTime endDate)
        : Event(type, true), data(std::move(data)), beginDate(std::move(beginDate)), endDate(std::move(endDate))
    {
    }

    /// The day's items.
    CalenderContents data;
    /// The local start of the day, and of the next.
    QDateTime beginDate;
    QDateTime endDate;
};

} // namespace orvanta
