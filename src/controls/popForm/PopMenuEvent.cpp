/*
 * Carries a dialog's choice as an event; absent fields become an empty record.
 */
#include "controls/popForm/PopMenuEvent.h"

namespace orvanta {

PopMenuEvent::PopMenuEvent(EventType type, Value id, const std::optional<Record>& fields, QString title, bool bubbles)
    : Event(type, bubbles), buttonID(std::move(id)), buttonTitle(std::move(title)), field(fields.value_or(Record()))
{
    // Reading by index yields this text, unless a row titled "0" already holds a value.
    if (fields && field[u"0"].isNull())
        field.set("0", "PopMenuFields on PopMenuEvents are no longer an Array");
}

} // namespace orvanta
