#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/values/Value.h"

namespace orvanta {

class PopMenuEvent : public Event {
public:
    /// The answer.
    static constexpr EventType POP_BUTTON_SELECTED = "buttonSelecte";
    static constexpr EventType POP_SHOWS = "popMenuShows";
    static constexpr EventType POP_CLOSED = "popClosed";
    /// Bubbles from the content column when a click field is tapped.
    static constexpr EventType FIELD_SELECTED = "FIELD_SELECTED";

    /// A given map gets a notice under the key "0", unless it has a value there.
    explicit PopMenuEvent(EventType type, Value id = 0, const std::optional<Record>& fields = {}, QString title = {},
                          bool bubbles = false);

    /// After a tap: the button's id, or a plain title's place in the list. After the back key, a tap beside the dialog
    /// or the cancel button: the id as text, or the plain title. Null for a described button without an id.
    Value buttonID;
    QString buttonTitle;
    /// The fields' values by title; only a tap on a button collects them.
    Record field;
};

class PopMenuDispatcher : public EventDispatcher {};

/// Receives a dialog's answer. The function may also take no argument.
using PopAnswer = Callback<void(const PopMenuEvent&)>;

} // namespace orvanta
