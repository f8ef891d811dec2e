#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// A dial around its origin, cut into equal sectors that run clockwise from twelve o'clock. A press chooses the sector
/// under it, and so does every move until the release.
class ClockDivider : public Clip {
public:
    explicit ClockDivider(int parts = 12, double radius = 100, Callback<void(int index)> onSelect = {});

    /// Chooses a sector as the pointer would.
    void select(int index);

protected:
    void init() override;

private:
    void addSector(int index);
    void press();
    void selectUnderPointer();

    int parts_;
    double radius_;
    Callback<void(int)> onSelect_;
    int selected_ = -1;
};

} // namespace orvanta
