#pragma once

#include "platform/events/Callback.h"
#include "platform/values/Value.h"

#include <QStringList>

namespace orvanta {

/// The reply notes of a letter that is being composed, and may have no code yet.
class YaddashtManager {
public:
    using NoteReceiver = Callback<void(const QString& note)>;

    /// A form for one new note, above those that the letter has.
    static void showMyYaddashts(const QStringList& notes, const NoteReceiver& onNewNote);
    /// Sends them all at once. The user is told of a failure; nothing is repeated.
    static void sendTheseYaddashts(const QStringList& notes, const OptionalText& letterCode);
};

} // namespace orvanta
