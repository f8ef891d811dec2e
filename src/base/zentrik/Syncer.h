#pragma once

#include <QtGlobal>

namespace orvanta {

/// Counter barriers by id: reset, wait once for each load, start them, and go on in the one handler whose
/// isFinished() answers true.
class Syncer {
public:
    static void wait(quint32 id, int n = 1);
    static void reset(quint32 id);
    /// Counts one load as done. True for the last, which also forgets the id; false for an unknown id.
    static bool isFinished(quint32 id);
};

} // namespace orvanta
