#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// The animation between the home state, at its first label, and the pages, at its second.
/// It sends AppEvent::MAIN_ANIM_IS_READY on the tick after it has arrived.
class MainAnim : public Clip {
public:
    static inline Weak<MainAnim> ME;

    void goHome() { headFor(labels()[0].frame); }
    void goInternalPage() { headFor(labels()[1].frame); }
    bool isUnderWay() const { return !reported_; }

protected:
    void init() override;

private:
    void headFor(int frame);
    void step();

    int targetFrame_ = 1;
    bool reported_ = true;
};

} // namespace orvanta
