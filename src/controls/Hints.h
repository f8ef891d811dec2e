#pragma once

#include "controls/popForm/PopButtonData.h"
#include "controls/popForm/PopMenuEvent.h"

namespace orvanta {

/// The standard dialogs. All open on PopMenu2, where each replaces the one before, whose callbacks are then dropped.
class Hints {
public:
    /// Tells one opened dialog from every other; 0 is none.
    using DialogId = quint64;

    static constexpr qint64 showTimer = 20'000;
    static constexpr qint64 pleaseWaitTimer = 40'000;

    /// Calls back only for yes.
    static void ask(const QString& title, const QString& question, const Callback<>& onDone);
    /// Closes after `delyTime` milliseconds: -1 stands for showTimer, 0 for never.
    static void show(const QString& str, bool canselable = true, qint64 delyTime = -1);
    static void noInternet();
    static void logAgain();
    /// With a callback it has a back button and stays; without one it closes after pleaseWaitTimer.
    static DialogId pleaseWait(const PopAnswer& onClosed = {});
    /// A list to choose from. With `onSearchButton` it has a search field, whose text that callback receives.
    static void selector(const QString& title, const QString& text, const PopEntries& buttonsList,
                         const PopAnswer& onButtonSelected, const Callback<void(const QString&)>& onSearchButton = {},
                         bool haveBackButton = true);
    /// Closes whatever PopMenu2 shows.
    static void hide();
    /// Leaves alone a dialog that has taken this one's place.
    static void hideIfShown(DialogId dialog);
    /// Whether that dialog still shows: it has been neither left, nor closed, nor replaced.
    static bool isShown(DialogId dialog);
    static bool isOpen();

    /// An entry that takes no taps, but lets the back key close its dialog.
    static PopButtonData backButtonInvisible();
};

} // namespace orvanta
