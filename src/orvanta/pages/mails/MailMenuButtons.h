#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// The tab strip of the opened letter. Its origin is its top right corner.
class MailMenuButtons : public Clip {
public:
    /// Marks one of the buttons as the current tab; null marks none.
    void select(const Clip* tab);

    Clip* viewMailMC = nullptr;
    Clip* attachesButton = nullptr;
    Clip* erjaatButton = nullptr;
    Clip* yaddashtButton = nullptr;
    Clip* erjaButton = nullptr;
    Clip* moreButton = nullptr;

protected:
    void init() override;
};

} // namespace orvanta
