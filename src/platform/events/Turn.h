#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace orvanta {

/// Runs one delivery from outside: a tick, a timer, an input event or a completed transfer.
/// An exception that escapes the handlers is logged as a warning and ends only this turn.
void runTurn(const std::function<void()>& work);
/// How many turns have begun so far; those inside another one do not count.
qint64 turnsBegun();

/// Keeps an object alive until the current turn ends, because a handler further up may still be using it. Outside a
/// turn, until the next one.
void keepForTurn(std::shared_ptr<const void> object);

/// Counts as unfinished input or output while it exists; virtual time waits until none is left.
class PendingIo {
public:
    PendingIo() { ++count_; }
    PendingIo(const PendingIo&) : PendingIo() {}
    PendingIo& operator=(const PendingIo&) = default;
    ~PendingIo() { --count_; }

    static int count() { return count_; }

private:
    static inline int count_ = 0;
};

} // namespace orvanta
