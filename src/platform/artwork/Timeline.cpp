/*
 * Drives a clip's children from its symbol: slots_ runs parallel to the symbol's children, and a
 * shared index ties each slot to its placement. A frame change first takes off the children whose
 * range has ended, then animates those that stay and enters those that begin, and last connects
 * masks if one has entered. Slots keep their children after removal, so a returning child is the
 * same object.
 */
#include "platform/artwork/Timeline.h"

#include <algorithm>

namespace orvanta {

namespace {

// Halfway, In gives 0.125, Out 0.875 and InOut 0.5. Step stays at 0, which holds the earlier key's
// value until the next key's frame is reached.
double eased(Placement::Ease ease, double progress)
{
    switch (ease) {
    case Placement::Ease::In:
        return std::pow(progress, 3);
    case Placement::Ease::Out:
        return 1 - std::pow(1 - progress, 3);
    case Placement::Ease::InOut:
        return progress * progress * (3 - 2 * progress);
    case Placement::Ease::Step:
        return 0;
    case Placement::Ease::Linear:
        break;
    }
    return progress;
}

} // namespace

double Placement::Track::valueAt(int frame) const
{
    // Finds the first key after the frame, so a key on the frame itself counts as previous. Keys
    // must be sorted by frame, with at least one present. With linear keys of 0 at frame 1 and 100
    // at frame 5, frame 3 has progress 2/4 and gives 50.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    const double progress = double(frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(previous.value, next->value, eased(next->ease, progress));
}

Timeline::Timeline(Clip& clip, const Symbol& symbol) : clip_(clip), symbol_(symbol), slots_(symbol.children.size()) {}

void Timeline::show(int frame)
{
    // The first call must go through even for frame 1, where frame_ starts, or no child would be
    // built.
    if (std::exchange(frame_, frame) == frame && started_)
        return;
    started_ = true;

    // A child's handlers may jump to yet another frame, so each step reads the frame anew.
    const auto inFrame = [this](std::size_t index) {
        return frame_ >= symbol_.children[index].firstFrame && frame_ <= symbol_.children[index].lastFrame;
    };
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        // The flag is cleared before the removal, so a nested show() does not take the child off
        // twice.
        if (!inFrame(index) && std::exchange(slots_[index].inFrame, false))
            clip_.removeChild(slots_[index].child.get());
    }
    bool entered = false;
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (!inFrame(index))
            continue;
        // The flag is set before enter() runs, so a nested show() animates this child and does not
        // enter it again.
        if (std::exchange(slots_[index].inFrame, true)) {
            animate(index);
        } else {
            enter(index);
            entered = true;
        }
    }
    if (entered)
        connectMasks();
}

void Timeline::enter(std::size_t index)
{
    std::shared_ptr<DisplayObject>& child = slots_[index].child;
    if (child) {
        animate(index);
        clip_.addChildAt(child, depthFor(index));
        return;
    }

    const Placement& placement = symbol_.children[index];
    child = placement.allocate();
    if (!placement.name.isEmpty())
        child->setName(placement.name);
    for (const auto& [property, value] : placement.properties)
        child->assign(property, value);
    if (auto* interactive = dynamic_cast<InteractiveObject*>(child.get()); interactive && !placement.takesMouse)
        interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<Container*>(child.get()); container && !placement.takesMouse)
        container->setMouseChildren(false);
    // Name, properties and the current frame's values are all set before the clip adopts the
    // child.
    animate(index);
    clip_.adoptAndFinish(child, depthFor(index));
}

void Timeline::animate(std::size_t index)
{
    DisplayObject* child = slots_[index].child.get();
    for (const Placement::Track& track : symbol_.children[index].tracks) {
        // A property whose bit is set in setByCode_ is no longer driven by its track.
        if (child && !(child->setByCode_ & (1U << unsigned(track.property))))
            child->assign(track.property, track.valueAt(frame_));
    }
}

// Runs after the entering loop because a mask may be a later child than the one it covers. A child
// that already has a mask keeps it.
void Timeline::connectMasks()
{
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const QString& maskName = symbol_.children[index].maskName;
        if (!maskName.isEmpty() && slots_[index].inFrame && slots_[index].child && !slots_[index].child->mask())
            slots_[index].child->setMask(share(clip_.findPart(maskName)));
    }
}

int Timeline::depthFor(std::size_t index) const
{
    // Children that are off the clip are passed over. For index 3, with child 2 off and child 1 at
    // depth 4, the result is 5; with no earlier child on the clip it is 0, the bottom.
    while (index-- > 0) {
        if (const int depth = clip_.childIndex(slots_[index].child.get()); depth >= 0)
            return depth + 1;
    }
    return 0;
}

} // namespace orvanta
