#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// Keeps the logos and labels of the sign-in page at the screen's edges, and hides those that would touch the form.
class FloatingDecorations : public Object {
public:
    void setUp(Clip& page);

private:
    /// Follows the screen on the ticks until it has caught up.
    void wake();
    void update();
    bool caughtUp() const;
    /// Whether update() would move or show or hide any of them, as the screen is now.
    bool wouldMove() const;
    /// Where each stands and whether it shows.
    std::vector<std::pair<double, bool>> places() const;

    Clip* page_ = nullptr;
    const DisplayObject* formArea_ = nullptr;
    std::vector<Clip*> unpinned_;
    std::vector<Clip*> atTop_;
    std::vector<Clip*> atBottom_;
};

} // namespace orvanta
