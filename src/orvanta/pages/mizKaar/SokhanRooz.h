#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Clock.h"

namespace orvanta {

class GetDayTips;
class TextParag;

/// The tip of the day: one of the server's tips at a time, chosen at random.
class SokhanRooz : public Clip {
protected:
    void init() override;

private:
    void changeTip();
    void showTip();
    void unLoad();

    TextParag* tip_ = nullptr;
    std::shared_ptr<GetDayTips> request_;
    Timer nextChange_;
};

} // namespace orvanta
