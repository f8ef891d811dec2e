#pragma once

#include "platform/events/Callback.h"

#include <QtGlobal>

namespace orvanta {

/// What the pop-up of a due reminder asks of the reminders, which it does not know. Start-up fills the members.
struct ReminderActions {
    static inline Callback<void(qint32 notifyId, double hours)> delay;
    static inline Callback<void(qint32 notifyId)> finish;
};

} // namespace orvanta
