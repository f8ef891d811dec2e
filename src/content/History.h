#pragma once

#include "content/AppEvent.h"

namespace orvanta {

/// The stack of visited links.
class History {
public:
    /// Oldest first; the last entry is the page on screen. Empty until first used, and never again.
    static inline Links history;
    /// Sends Event::CHANGE after each of the calls below has changed the stack.
    static EventDispatcher& changes();

    /// Records a visit by the link's level. Only the shell calls it.
    static void pushHistory(const SharedLink& link);
    /// Leaves only the home link.
    static void reset();
    static bool backAvailable() { return length() > 1; }
    static int length() { return int(history.size()); }

    /// Pops the top entry and gives the back request, which the caller must dispatch.
    static AppEventContent lastPage();
    /// Restores the stack as it was before lastPage(); false when a visit or a reset has come since.
    static bool undoLastPageHisotry();
    /// Makes the last back step final.
    static void forgetSavedStack() { lastPopedHistory_.reset(); }

private:
    static inline std::optional<Links> lastPopedHistory_;
};

} // namespace orvanta
