#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class TextField;

/// A count badge. A new number runs it back to its first frame, is written there, and pops in with the other frames.
class PopNumber : public Clip {
public:
    /// Starts after a short random wait, so that neighbouring badges do not pop together.
    void setUp(quint32 newNum = 0, bool silent = true, bool showZero = false);

protected:
    void init() override;

private:
    /// The badge hears the ticks only while it moves.
    void listen();
    void step();
    void rewind();
    void advance();

    TextField* field_ = nullptr;
    quint32 number_ = 0;
    bool silent_ = true;
    bool showZero_ = false;
    bool rewinding_ = true;
    int delayTicks_ = 0;
    /// Once off the stage a badge stays where it is.
    bool removed_ = false;
};

} // namespace orvanta
