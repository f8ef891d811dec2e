/*
 * Fits the design area into the window, builds root clips and passes repaint requests to the host.
 * requestRepaint counts changes and wakes the followers at most once a turn; settleFollowers takes
 * them off the ticks once none has anything left to do.
 */
#include "platform/display/Stage.h"

#include "platform/artwork/Artwork.h"
#include "platform/events/Turn.h"

namespace orvanta {

Stage::Stage()
{
    setName("stage");
}

Stage& Stage::instance()
{
    static Stage stage;
    return stage;
}

void Stage::setScreenSize(QSize size)
{
    // An empty size is ignored, as it would give a scale of 0 that visibleArea cannot invert.
    if (!size.isEmpty() && std::exchange(screenSize_, size) != size)
        ++changes_, runTurn([this] { dispatch(Event::RESIZE); });
}

QRectF Stage::visibleArea() const
{
    return transformInto(screenSize_).inverted().mapRect(QRectF(QPointF(), screenSize_));
}

QTransform Stage::transformInto(QSizeF windowSize)
{
    // The smaller ratio lets the whole design area fit. A window of 1024 by 1566 gives scale 1 and
    // an offset of 100 down, so visibleArea runs from y -100 to 1466.
    const double scale = std::min(windowSize.width() / designSize.width(), windowSize.height() / designSize.height());
    const QSizeF spare = windowSize - designSize * scale;
    return {scale, 0, 0, scale, spare.width() / 2, spare.height() / 2};
}

std::shared_ptr<Clip> Stage::createRoot(const QString& symbolName)
{
    std::shared_ptr<Clip> root = Artwork::allocate(Artwork::symbol(symbolName));
    root->setName("root");
    adoptAndFinish(root, numChildren());
    return root;
}

void Stage::clearFocus()
{
    if (host_)
        host_->commitNativeEdit();
}

void Stage::followChanges(const Callback<>& wake, const Callback<bool()>& caughtUp)
{
    std::erase_if(followers_, [](const Follower& old) { return !old.wake; });
    if (wake && std::ranges::find(followers_, wake, &Follower::wake) == followers_.end())
        followers_.push_back({wake, caughtUp});
}

void Stage::settleFollowers()
{
    // Whatever else still moves may move what they follow on the next tick, before they have their turn in it.
    if (!followersUnsettled_ || EventDispatcher::anyButFollowersListenToTicks() || Clip::anyIsPlaying())
        return;
    for (const Follower& follower : std::vector(followers_)) {
        if (follower.wake && follower.caughtUp && !follower.caughtUp())
            return;
    }
    followersUnsettled_ = false;
    EventDispatcher::dropFollowersFromTicks();
    // Whatever changes after this, in the same turn or outside any, wakes them again.
    followersWokenIn_ = -1;
}

void Stage::requestRepaint(const std::optional<QRectF>& area, bool withinOverlay, bool mayMove)
{
    ++repaintRequests_;
    if (!withinOverlay)
        ++changes_;
    // mayMove is tested first, so a change of colour does not use up the turn's one wake. The turn
    // is stored before the calls, so a follower that requests a repaint itself does not start
    // another round.
    if (const qint64 turn = turnsBegun(); mayMove && std::exchange(followersWokenIn_, turn) != turn) {
        followersUnsettled_ = true;
        // A follower may add another.
        for (const Follower& follower : std::vector(followers_))
            follower.wake();
    }
    if (host_)
        host_->repaintSoon(area);
}

} // namespace orvanta
