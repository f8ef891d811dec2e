#pragma once

#include "content/AppEvent.h"
#include "platform/display/Clip.h"

namespace orvanta {

/// Holds the one page, or the one top bar, that is on screen.
///
/// The content may have an animation of its own: it enters up to its first label, or to its last frame when it has
/// none, and leaves onwards from a label, or else backwards.
class ContentContainer : public Clip {
public:
    /// Removes the content; given a request, creates the new one. A name that is no class leaves it empty.
    virtual void setUp(const AppEvent* request = nullptr) = 0;

    bool hadSelfAnim() const { return middleFrame != 0; }
    /// One step of the content's own entry or exit; true when that is complete, or there is none.
    bool next() { return stepTo(middleFrame); }
    bool prev() { return stepTo(middleFrame < finishFrame ? finishFrame : 1); }
    void dispatchPageReadyEventOnceForPage();

    /// These two are the content's while there is one.
    int totalFrames() const override;
    void gotoAndStop(int frame) override;

protected:
    void init() override { stop(); }

    Clip* content() const { return content_.get(); }
    /// False when there is no such clip class, or its construction failed.
    bool createContent(const QString& className);
    void passPageData(const AppEvent& request);
    void removeContent();

private:
    bool stepTo(int frame);

    std::shared_ptr<Clip> content_;
    int middleFrame = 0;
    int finishFrame = 0;
    bool pageReadyDispatched = false;
};

/// A clip whose frames are the transition of a container: hidden on the first, in place on the last.
class ContentManager : public Clip {
protected:
    /// One step each. `ownAnimation` prefers the content's own frames to the manager's.
    /// True once the exit is over, and the container empty.
    bool stepOut(ContentContainer& container, bool ownAnimation);
    /// True once the entry is over.
    bool stepIn(ContentContainer& container, bool ownAnimation);
};

/// Steps a clip one frame towards another, or jumps there while animations are skipped. True when it is there.
bool stepTowards(Clip& clip, int frame);

} // namespace orvanta
