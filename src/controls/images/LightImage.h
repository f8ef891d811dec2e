#pragma once

#include "controls/images/Image.h"
#include "controls/images/PictureLoader.h"
#include "platform/events/Clock.h"

namespace orvanta {

class URLSaver;
class URLSaverEvent;

/// Shows a picture, from an address, from encoded bytes or from a bitmap, resized once into its box.
///
/// Sends Event::COMPLETE when the picture is shown, and Event::UNLOAD when it cannot be, after which it tries again
/// every 10 s. It holds a picture only while it is on the stage, and loads it again when it comes back.
/// A size of -1 follows the picture; a position of 0 leaves the element where it is.
class LightImage : public Image {
public:
    /// An element whose name contains this always shows its whole picture.
    static inline const QString _full = "_full";
    /// The switch of all fade-ins.
    static inline bool acitvateAnimation = true;

    explicit LightImage(quint32 backColor = 0, double backAlpha = 0) : backColor_(rgb(backColor, backAlpha)) {}

    /// The picture covers the box unless told otherwise. The address that the element has already is ignored.
    void setUp(const OptionalText& imageURL, std::optional<bool> loadInThisArea = {}, double imageW = 0,
               double imageH = 0, double x = 0, double y = 0, bool keepRatio = true) override;
    /// Without `copyBytes` the caller's own array is emptied when the element leaves the stage or gets other content.
    /// Either way the picture does not come back with the element.
    void setUpBytes(const Bytes& imageBytes, bool loadInThisArea = false, double imageW = 0, double imageH = 0,
                    double x = 0, double y = 0, bool copyBytes = false, bool keepRatio = true);
    /// Without `copyBitmap` the caller's own bitmap is disposed of when the element gets other content.
    void setUpBitmapData(const SharedBitmapData& imageBitmap, bool loadInThisArea = false, double imageW = 0,
                         double imageH = 0, double x = 0, double y = 0, bool copyBitmap = false, bool keepRatio = true);
    void setUp2(bool doAnimation = true) { animated = doAnimation; }

    /// Lays the picture of a file over every picture shown afterwards.
    static void addWaterMark(const QString& file);
    void setWatermark(bool watermark) { watermark_ = watermark; }
    bool isLoading() const { return loading_; }

    double width() const override { return box_.width() > 0 ? box_.width() : Image::width(); }
    double height() const override { return box_.height() > 0 ? box_.height() : Image::height(); }

    bool animated = true;
    /// Opacity per tick; 0 for the usual step.
    double animateSpeed = 0;

protected:
    void init() override;

private:
    void dropContent(const void* spared = nullptr);
    void drawBox();
    void onAddedToStage();
    void onRemovedFromStage();
    void startLoading();
    void load();
    void stopLoading();
    void onCopyReady(const URLSaverEvent& event);
    void onDecoded(const SharedBitmapData& picture);
    void fail();
    void refuse();
    void show(const BitmapData& picture);
    void releasePicture();

    QColor backColor_;
    /// A side of 0 follows the picture.
    QSizeF box_{0, 0};
    bool fitsInside_ = false;
    bool keepsRatio_ = true;
    bool watermark_ = true;
    bool loading_ = false;
    /// A load has been started since the element last came onto the stage.
    bool started_ = false;
    Bytes heldBytes_;
    SharedBitmapData heldBitmap_;
    Weak<Clip> pictureHolder_;
    std::shared_ptr<URLSaver> request_;
    PictureLoader decoder_;
    /// The wait for a smooth frame, or for the next attempt.
    Timer wait_;
};

} // namespace orvanta
