/*
 * Gives the viewer's panes their area and switches visibility and mouse input together. VideoImage
 * also builds a new player for each show and removes it on hide.
 */
#include "media/darkBox/DefaultImage.h"

#include "media/videoPlayer/myVideoPlayer.h"
#include "platform/display/Fit.h"

namespace orvanta {

void DefaultImage::setUp(const QRectF& newSize)
{
    setPosition(newSize.topLeft());
    rect = {QPointF(), newSize.size()};
}

void DefaultImage::hide()
{
    setShown(false);
}

void DefaultImage::show(const QString&)
{
    setShown(true);
}

void DefaultImage::setShown(bool shown)
{
    setVisible(shown);
    setMouseEnabled(shown);
    setMouseChildren(shown);
}

void BinaryFile::setUp(const QRectF& newSize)
{
    DefaultImage::setUp(newSize);
    DisplayObject& hint = part("hint_txt");
    // Aligns centres, not origins: in an 800 by 550 pane, a hint with bounds 200 by 50 from its
    // origin goes to (300, 250).
    hint.setPosition(rect.center() - hint.localBounds().center());
}

void VideoImage::setUp(const QRectF& newSize)
{
    DefaultImage::setUp(newSize);
    // There is no player before the first show.
    if (player_)
        fitInto(*player_, rect);
}

void VideoImage::hide()
{
    DefaultImage::hide();
    // Leaving the stage closes the player's stream.
    removeAllChildren();
}

void VideoImage::show(const QString& target)
{
    DefaultImage::show(target);
    removeAllChildren();
    player_ = add<myVideoPlayer>();
    fitInto(*player_, rect);
    myVideoPlayer::playeMyVideo(target);
}

} // namespace orvanta
