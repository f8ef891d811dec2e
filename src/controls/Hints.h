#pragma once

#include "controls/popForm/PopButtonData.h"
#include "controls/popForm/PopMenuEvent.h"

namespace orvanta {

/// The standard dialogs. All open on PopMenu2, where each replaces the one before, whose callbacks are then dropped.
///
/// A message is not lost to a dialog that takes its place before it can have been read, as when another call's
/// failure or wait comes: its words come back with the next message, or on their own once the layer is free. Nor is a
/// message closed by hide(), which closes waits, questions and pickers only.
class Hints {
public:
    /// Tells one opened dialog from every other; 0 is none.
    using DialogId = quint64;

    static constexpr qint64 showTimer = 20'000;
    static constexpr qint64 pleaseWaitTimer = 40'000;
    /// A message that gives way to another dialog sooner than this after it opened has not been read.
    static constexpr qint64 readingMs = 3'000;

    /// Words of a message, with the dialog that first showed them.
    struct Told {
        DialogId dialog = 0;
        QString text;
    };

    /// Calls back only for yes.
    static void ask(const QString& title, const QString& question, const Callback<>& onDone);
    /// Closes after `delyTime` milliseconds: -1 stands for showTimer, 0 for never.
    static void show(const QString& str, bool canselable = true, qint64 delyTime = -1);
    /// Shows the message now, unless a wait, question or picker is open: then it comes once the layer is free.
    static void tell(const QString& str);
    static void noInternet();
    static void logAgain();
    /// With a callback it has a back button and stays; without one it closes after pleaseWaitTimer.
    static DialogId pleaseWait(const PopAnswer& onClosed = {});
    /// A list to choose from. With `onSearchButton` it has a search field, whose text that callback receives.
    static void selector(const QString& title, const QString& text, const PopEntries& buttonsList,
                         const PopAnswer& onButtonSelected, const Callback<void(const QString&)>& onSearchButton = {},
                         bool haveBackButton = true);
    /// Closes whatever PopMenu2 shows but a message.
    static void hide();
    /// Closes whatever PopMenu2 shows, and forgets the messages that were not read, as when the session has ended.
    static void hideAll();
    /// Leaves alone a dialog that has taken this one's place.
    static void hideIfShown(DialogId dialog);
    /// Whether that dialog still shows: it has been neither left, nor closed, nor replaced.
    static bool isShown(DialogId dialog);
    static bool isOpen();
    /// What that message told, oldest first, while it is the last message opened; nothing for any other dialog.
    static std::vector<Told> told(DialogId dialog);

    /// An entry that takes no taps, but lets the back key close its dialog.
    static PopButtonData backButtonInvisible();
};

} // namespace orvanta
