#pragma once

#include "content/AppEvent.h"
#include "platform/display/Clip.h"

namespace orvanta {

class TitleText;

/// Swaps the text of the title bar: it runs back to its first frame, changes the text there, and runs forward again.
class TitleManager : public Clip {
public:
    /// The request whose title is shown.
    static inline std::shared_ptr<AppEvent> currentEvent;

    /// A request with the id of the one shown changes nothing, unless it is forced.
    void setUp(const AppEvent& request, bool forceToRefresh = false);

protected:
    void init() override;

private:
    bool changeIsDue() const;
    void step();

    TitleText* myTitle = nullptr;
    std::shared_ptr<AppEvent> toEvent;
    bool forced_ = false;
};

} // namespace orvanta
