/*
 * Keeps one count of open loads for each id, which wait() raises and isFinished() lowers until the
 * entry is dropped.
 */
#include "base/zentrik/Syncer.h"

#include <map>

namespace orvanta {

namespace {

std::map<quint32, int> pendingById;

} // namespace

void Syncer::wait(quint32 id, int n)
{
    pendingById[id] += n;
}

void Syncer::reset(quint32 id)
{
    pendingById[id] = 0;
}

bool Syncer::isFinished(quint32 id)
{
    const auto pending = pendingById.find(id);
    // After a reset and wait(id, 3), two calls leave 2 and 1; the third reaches 0 and erases the
    // entry.
    if (pending == pendingById.end() || --pending->second > 0)
        return false;
    pendingById.erase(pending);
    return true;
}

} // namespace orvanta
