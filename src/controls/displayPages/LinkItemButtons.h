#pragma once

#include "content/LinkData.h"
#include "controls/displayPages/SlideFrame.h"

namespace orvanta {

/// The strip of buttons behind a row. Its frames are the stages of being uncovered.
class LinkItemButtons : public Clip {
public:
    virtual void setUp(const SharedLink& linkData) { myLinkData = linkData; }
    /// How far the row is slid, from -1 to 1.
    void setAnimate(double precent);

protected:
    void init() override;

    SharedLink myLinkData;

private:
    void easeFrame();
    void stopEasing();

    SlideFrame frame_;
};

} // namespace orvanta
