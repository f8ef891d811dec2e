#include "platform/events/Turn.h"

#include "platform/events/Clock.h"

#include <QtGlobal>

#include <exception>
#include <utility>
#include <vector>

namespace orvanta {

namespace {

int depth = 0;
qint64 begun = 0;

std::vector<std::shared_ptr<const void>>& kept()
{
    static std::vector<std::shared_ptr<const void>> objects;
    return objects;
}

} // namespace

void runTurn(const std::function<void()>& work)
{
    if (depth == 0)
        ++begun;
    ++depth;
    try {
        work();
    } catch (const std::exception& error) {
        qWarning("Unexpected error: %s", error.what());
    }
    // A destructor may let go of further objects.
    while (depth == 1 && !kept().empty())
        std::exchange(kept(), {}).clear();
    --depth;
}

qint64 turnsBegun()
{
    return begun;
}

void keepForTurn(std::shared_ptr<const void> object)
{
    if (!object)
        return;
    // Outside any turn, the next one comes at once: the clock may be resting.
    if (depth == 0 && kept().empty())
        after(0, [] {});
    kept().push_back(std::move(object));
}

} // namespace orvanta
