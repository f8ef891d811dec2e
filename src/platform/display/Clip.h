#pragma once

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"

namespace orvanta {

struct Symbol;
class Timeline;

struct FrameLabel {
    QString name;
    int frame = 1;
};

/// A container with a drawing of its own, and with the children and frames of a symbol.
///
/// make<T>() builds the symbol that the artwork gives T's class, if any, before it calls init(). The parts that a
/// symbol builds live as long as the clip, even when removed, so plain pointers to them are safe.
class Clip : public WithGraphics<Container> {
public:
    Clip();
    ~Clip() override;

    /// Frames count from 1; jumps clamp at both ends. A clip of several frames plays, in a loop, until stopped.
    int currentFrame() const;
    virtual int totalFrames() const;
    virtual void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// Both stop the clip.
    void nextFrame();
    void prevFrame();
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    /// In the order of their frames.
    const std::vector<FrameLabel>& labels() const;
    /// The frame of a label; 0 when there is none of that name.
    int frameOf(QStringView label) const;

    /// Follows the pointer until stopDrag(), with its origin kept inside the bounds, given in the parent's units.
    void startDrag(std::optional<QRectF> bounds = {});
    void stopDrag();

    /// Null for a clip without artwork.
    const Symbol* symbol() const { return symbol_; }
    /// Chooses the symbol of a clip that is not finished yet; see Artwork.h for the usual ways.
    void bindSymbol(const Symbol* symbol) { symbol_ = symbol; }

    /// Called by the clock at the start of each tick.
    static void advancePlayingClips();
    /// True while any clip plays, on the display tree or off it.
    static bool anyIsPlaying();

protected:
    /// Runs before the symbol's children are built and initialised.
    virtual void beforeChildren() {}

private:
    void assemble() final;
    void showFrame(int frame);

    const Symbol* symbol_ = nullptr;
    std::unique_ptr<Timeline> timeline_;
    bool playing_ = false;
    bool listedAsPlaying_ = false;
};

} // namespace orvanta
