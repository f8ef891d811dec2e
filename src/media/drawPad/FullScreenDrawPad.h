#pragma once

#include "media/drawPad/PadPicture.h"
#include "platform/display/Clip.h"

namespace orvanta {

class Bitmap;
class DrawPad;
class PopButton;

/// The one overlay that shows a handwriting pad over the whole screen. The root's artwork places it.
class FullScreenDrawPad : public Clip {
public:
    /// Lays it out for the visible rectangle, in its parent's units. A pad that is open keeps its size.
    static void setUp(const QRectF& stageRect);
    /// Opens a new pad, dropping an earlier one with its callback. Confirming, minimising and the back key all
    /// close the overlay and call `OnDone`.
    static void edit(quint32 backGroundColor, const PadPicture& backGroundBitmap = {},
                     const PadPicture& lastDrawnShape = {}, const Callback<>& OnDone = {});
    /// The pad's export, until the next edit() or hide(); null without a pad.
    static SharedBitmapData exportBitmap(bool exportMinArea = true, bool withBackGround = true);
    /// The same, placed where it lies on the pad's paper, whose origin is where the earlier drawing began.
    static std::shared_ptr<Bitmap> exportDrawing(bool exportMinArea = true, bool withBackGround = true);
    /// Whether the pad shows nothing drawn; true without a pad.
    static bool isBlank();
    /// Closes the overlay and drops its pad.
    static void hide();

protected:
    void init() override;

private:
    void onKey(KeyboardEvent& key);
    void itsReadyToExport();
    void close();

    DisplayObject* back_ = nullptr;
    DisplayObject* minimize_ = nullptr;
    PopButton* done_ = nullptr;
    QRectF drawingArea_;
    Weak<DrawPad> pad_;
    Callback<> onDone_;
    /// Whether the screen turned with the device when the overlay was made.
    bool autoOriented_ = false;
};

} // namespace orvanta
