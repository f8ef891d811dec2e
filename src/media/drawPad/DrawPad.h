#pragma once

#include "media/drawPad/PadPicture.h"
#include "platform/display/Clip.h"

namespace orvanta {

class Bitmap;
class DrawPadMenu;
class Paper;

/// The handwriting pad: one finger draws or erases, two pan and zoom.
///
/// Given pixels or nothing it is built at once. Given bytes or an address it stays empty until they are decoded, and
/// for good if they are no picture. Sends Event::CHANGE after each stroke, after clearing, and when a drawing comes
/// back from the full screen.
class DrawPad : public Clip {
public:
    /// The colour is 0xRRGGBB; the area is the pad's place in its parent.
    DrawPad(quint32 backGroundColor, const QRectF& area, PadPicture backGroundBitmap = {},
            PadPicture lastDrawnShape = {});

    double width() const override { return area_.width(); }
    double height() const override { return area_.height(); }

    void setEnableFullScreenButton(bool enabled);
    /// Hides the menus and stops drawing. A press may then drag the paper, and a click edit it on the full screen.
    void lock(bool enableMouseDrag = true, bool enableFullScreenEditor = false);
    void unLock();

    /// The drawing on a transparent ground: over the background picture's rectangle, or with `exportMinArea` or no such
    /// picture, cut to its content. Null while the pad is not built.
    SharedBitmapData exportBitmap(bool exportMinArea = true, bool withBackGround = true);
    /// The same, placed where it lies on the paper.
    std::shared_ptr<Bitmap> exportDrawing(bool exportMinArea = true, bool withBackGround = true);
    /// Whether nothing drawn shows; true while the pad is not built.
    bool isBlank();

protected:
    void init() override;

private:
    struct Lock {
        bool drags = false;
        bool opensEditor = false;
    };

    void backGroundLoaded(const SharedBitmapData& pixels);
    void setUp(const SharedBitmapData& lastDrawing);
    void addMenus();
    void applyLock();
    void placePaper();
    void registerZoom();
    void onZoomed();

    void onPress();
    void onClick();
    void startDrawing(const MouseEvent& press);
    void setThesePoints(const MouseEvent& move);
    void stopDrawing();
    void startDragPaper();
    void stopDragPaper();
    void holdScrollers();
    void unLoad();

    void openFullScreenOne();
    void onEdited();

    quint32 backColor_;
    QRectF area_;
    /// These two wait here until they are decoded.
    PadPicture background_;
    PadPicture lastDrawnShape_;
    PadPictureLoader loader_;
    SharedBitmapData backBitmap_;

    /// Null until the pad is built, like the other parts.
    Paper* paper_ = nullptr;
    Clip* zoomArea_ = nullptr;
    DrawPadMenu* topMenu_ = nullptr;
    DrawPadMenu* bottomMenu_ = nullptr;

    std::optional<Lock> lock_;
    /// Where on the paper the drawing that went to the full screen began; none when there was nothing to take.
    std::optional<QPointF> handOffOrigin_;
    bool erasing_ = false;
    bool drawing_ = false;
    bool fullScreenButton_ = true;
    bool lockedSlider_ = false;
    bool pinchedSincePress_ = false;
};

} // namespace orvanta
