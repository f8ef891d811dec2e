/*
 * Plays the frames of symbols. Assembling a clip builds its timeline and shows frame 1, while
 * play() enters a clip of several frames in a shared list of weak references. Each call of
 * advancePlayingClips() first drops stopped and destroyed clips from that list, then moves the
 * others on by one frame. Jumps and steps alike end in showFrame().
 */
#include "platform/display/Clip.h"

#include "platform/artwork/Artwork.h"
#include "platform/artwork/Timeline.h"
#include "platform/display/Stage.h"
#include "platform/events/Clock.h"

#include <algorithm>

namespace orvanta {

namespace {

std::vector<Weak<Clip>>& playingClips()
{
    static std::vector<Weak<Clip>> clips;
    return clips;
}

} // namespace

Clip::Clip() = default;
Clip::~Clip() = default;

void Clip::assemble()
{
    if (!symbol_)
        symbol_ = Artwork::symbolOfClass(typeid(*this));
    beforeChildren();
    if (!symbol_)
        return;
    timeline_ = std::make_unique<Timeline>(*this, *symbol_);
    // Playing starts first, so that a stop on frame 1 can still halt the clip.
    play();
    showFrame(1);
}

int Clip::currentFrame() const
{
    return timeline_ ? timeline_->frame() : 1;
}

int Clip::totalFrames() const
{
    return symbol_ ? symbol_->frames : 1;
}

void Clip::gotoAndStop(int frame)
{
    stop();
    showFrame(frame);
}

void Clip::gotoAndPlay(int frame)
{
    play();
    showFrame(frame);
}

void Clip::nextFrame()
{
    Clip::gotoAndStop(currentFrame() + 1);
}

void Clip::prevFrame()
{
    Clip::gotoAndStop(currentFrame() - 1);
}

void Clip::play()
{
    playing_ = Clip::totalFrames() > 1;
    // The flag outlasts stop() until the next sweep, so stopping and playing again between two
    // ticks does not list the clip twice.
    if (playing_ && !std::exchange(listedAsPlaying_, true)) {
        playingClips().emplace_back(this);
        Clock::resumeTicks();
    }
}

void Clip::showFrame(int frame)
{
    if (!timeline_)
        return;
    frame = std::clamp(frame, 1, symbol_->frames);
    if (symbol_->stops.contains(frame))
        stop();
    // Holds the clip, and so its timeline, until show() returns, whoever lets go of it meanwhile.
    const auto keepAlive = shared_from_this();
    timeline_->show(frame);
}

void Clip::advancePlayingClips()
{
    std::erase_if(playingClips(), [](const Weak<Clip>& clip) {
        if (clip)
            clip->listedAsPlaying_ = clip->playing_;
        return !clip || !clip->playing_;
    });
    // Clips that start during the loop may move the vector's storage, hence the index; the fixed
    // count leaves them for the next tick. The step wraps: frame 5 of 5 gives 5 % 5 + 1 = 1.
    for (std::size_t index = 0, count = playingClips().size(); index < count; ++index) {
        if (Clip* clip = playingClips()[index]; clip && clip->playing_)
            clip->showFrame(clip->currentFrame() % clip->Clip::totalFrames() + 1);
    }
}

bool Clip::anyIsPlaying()
{
    return std::ranges::any_of(playingClips(), [](const Weak<Clip>& clip) { return clip && clip->playing_; });
}

const std::vector<FrameLabel>& Clip::labels() const
{
    static const std::vector<FrameLabel> none;
    return symbol_ ? symbol_->labels : none;
}

int Clip::frameOf(QStringView label) const
{
    const auto found = std::ranges::find_if(labels(), [&](const FrameLabel& own) { return own.name == label; });
    return found == labels().end() ? 0 : found->frame;
}

void Clip::startDrag(std::optional<QRectF> bounds)
{
    Stage::instance().input().startDrag(*this, bounds);
}

void Clip::stopDrag()
{
    Stage::instance().input().stopDrag(*this);
}

} // namespace orvanta
