#pragma once

#include "platform/display/Clip.h"
#include "platform/display/StageInput.h"

#include <QSize>

namespace orvanta {

/// What the stage needs of the window that shows it.
class StageHost {
public:
    /// Only that part of the stage, when one is given.
    virtual void repaintSoon(const std::optional<QRectF>& stageArea) = 0;
    virtual void commitNativeEdit() = 0;
    virtual double pixelsPerUnit() const = 0;

protected:
    ~StageHost() = default;
};

/// The root of the display tree. The design area is scaled uniformly into the window and centred; the bands beside it
/// are drawn and take input too, at negative coordinates or beyond the design size.
class Stage : public Container {
public:
    static constexpr QSizeF designSize{1024, 1366};

    static Stage& instance();

    /// The window's size, as of the last pause in resizing; Event::RESIZE announces a new one.
    QSize screenSize() const { return screenSize_; }
    void setScreenSize(QSize size);
    /// What a window of screenSize() shows, in stage units.
    QRectF visibleArea() const;
    /// From stage units into a window of the given size.
    static QTransform transformInto(QSizeF windowSize);
    /// Device pixels per stage unit: the resolution at which a capture looks as sharp as the original.
    double pixelsPerUnit() const { return host_ ? host_->pixelsPerUnit() : 1; }

    /// Builds a symbol on the stage: its root and every part have the stage by the time they are initialised.
    std::shared_ptr<Clip> createRoot(const QString& symbolName);

    /// Ends an open native edit.
    void clearFocus();
    StageInput& input() { return input_; }

    void setHost(StageHost* host) { host_ = host; }
    /// What has changed lies within the area, when one is given, and within an overlay when that is said. A change that
    /// may move or resize something wakes the followers of changes; one of opacity or colour alone does not.
    void requestRepaint(const std::optional<QRectF>& area = std::nullopt, bool withinOverlay = false,
                        bool mayMove = true);
    /// How many changes there have been to what the screen shows outside its overlays: a picture of the screen
    /// without them is still true while this stays the same.
    quint64 changes() const { return changes_; }
    /// How many changes there have been to what the screen shows, within overlays too.
    quint64 repaintRequests() const { return repaintRequests_; }
    /// Calls back at the first change on the screen in each turn that may move or resize something. What follows the
    /// moves of others listens to the ticks from there, and may let go of them once it has caught up. Adding one twice
    /// adds it once.
    ///
    /// A follower that can tell, with no side effect, whether its next tick would leave everything as it is gives
    /// `caughtUp`, and listens to the ticks with ListenOptions::follows. When a tick has woken them, nothing else
    /// listens to the ticks and every such follower has caught up, the next tick would change nothing: they all let go
    /// of the ticks at the end of this one, and the clock rests a tick sooner.
    void followChanges(const Callback<>& wake, const Callback<bool()>& caughtUp = {});
    /// Called by the clock at the end of each tick.
    void settleFollowers();

private:
    Stage();

    struct Follower {
        Callback<> wake;
        Callback<bool()> caughtUp;
    };

    std::vector<Follower> followers_;
    /// The turn in which the followers were last woken.
    qint64 followersWokenIn_ = -1;
    /// Woken since they last let go at the end of a tick.
    bool followersUnsettled_ = false;
    StageHost* host_ = nullptr;
    quint64 changes_ = 0;
    quint64 repaintRequests_ = 0;
    QSize screenSize_ = designSize.toSize();
    StageInput input_;
};

} // namespace orvanta
