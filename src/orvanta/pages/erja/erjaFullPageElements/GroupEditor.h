#pragma once

#include "orvanta/pages/erja/ErjaManager.h"
#include "platform/events/EventDispatcher.h"

namespace orvanta {

/// The dialogs that change the first record of a group.
///
/// They work on the record and not on its row, because resizing the window replaces the row under an open dialog.
class GroupEditor {
public:
    static constexpr EventType OPTIONS_CHANGED = "OPTIONS_CHANGED";
    static constexpr EventType DRAWING_CHANGED = "DRAWING_CHANGED";
    /// Sends both as a RefferEvent that carries the record.
    static inline EventDispatcher changes;

    static void chooseCopyType(const SharedReceiver& record);
    static void toggleConfidential(const SharedReceiver& record);
    /// These two offer what the session's shared lists hold.
    static void chooseSendType(const SharedReceiver& record);
    static void chooseReferType(const SharedReceiver& record);
    /// The day, and then the time.
    static void chooseAnswerDate(const SharedReceiver& record);
    static void drawNote(const SharedReceiver& record);
};

} // namespace orvanta
