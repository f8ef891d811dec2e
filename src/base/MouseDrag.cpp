/*
 * Measures each drag from mouse down to mouse up and, when it was fast enough horizontally, calls
 * the registered callbacks whose area holds the release point. The press position and time are
 * shared state between the two listeners that setUp() adds.
 */
#include "base/MouseDrag.h"

#include "platform/events/Clock.h"

namespace orvanta {

namespace {

struct Registration {
    Callback<> next;
    Callback<> previous;
    std::optional<QRectF> area;
};

std::vector<Registration> registrations;
double threshold = 0.5;
double pressX = 0;
qint64 pressTimeMs = 0;

void notePress(const MouseEvent& press)
{
    pressX = press.stagePosition.x();
    pressTimeMs = Clock::elapsedMs();
}

void judgeRelease(const MouseEvent& release)
{
    const double distance = release.stagePosition.x() - pressX;
    // Multiplying avoids a division by zero when no time has passed. At 0.7, a drag of 100 ms must
    // cover more than 70 units.
    if (std::abs(distance) <= threshold * double(Clock::elapsedMs() - pressTimeMs))
        return;
    // Walks a copy, because a callback may call reset() or addFunctions() and change the list.
    for (const Registration& registration : std::vector(registrations)) {
        if (!registration.area || registration.area->contains(release.stagePosition))
            (distance > 0 ? registration.previous : registration.next)();
    }
}

} // namespace

void MouseDrag::setUp(Stage& stage, double sens)
{
    threshold = sens;
    stage.on(MouseEvent::MOUSE_DOWN, notePress);
    stage.on(MouseEvent::MOUSE_UP, judgeRelease);
}

void MouseDrag::reset()
{
    registrations.clear();
}

void MouseDrag::addFunctions(const Callback<>& next, const Callback<>& previous, std::optional<QRectF> area)
{
    registrations.push_back({next, previous, area});
}

} // namespace orvanta
