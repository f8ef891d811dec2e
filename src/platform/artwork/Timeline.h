#pragma once

#include "platform/artwork/Symbol.h"

namespace orvanta {

/// Keeps a clip's children in step with its frame. A child is built when its first frame is shown, and from then on
/// is only taken off and put back.
class Timeline {
public:
    Timeline(Clip& clip, const Symbol& symbol);

    int frame() const { return frame_; }
    void show(int frame);

private:
    struct Slot {
        std::shared_ptr<DisplayObject> child;
        bool inFrame = false;
    };

    void enter(std::size_t index);
    void animate(std::size_t index);
    void connectMasks();
    /// Just above the nearest earlier child of the symbol.
    int depthFor(std::size_t index) const;

    Clip& clip_;
    const Symbol& symbol_;
    std::vector<Slot> slots_;
    int frame_ = 1;
    bool started_ = false;
};

} // namespace orvanta
