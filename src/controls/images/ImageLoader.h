#pragma once

#include "controls/images/Image.h"
#include "controls/images/PictureLoader.h"

namespace orvanta {

struct ClassInfo;
class URLSaver;
class URLSaverEvent;

/// What a loading clip implements to be told how far the download is, from 0 to 1.
class ProgressDisplay {
public:
    virtual void setUp(double precent) = 0;

protected:
    ~ProgressDisplay() = default;
};

/// A box that shows the picture at an address, centred and not clipped. A tap sends an ImageEvent.
class ImageLoader : public Clip {
public:
    static constexpr EventType IMAGE_LOADED = "IMAGE_LOADED";
    /// The address is empty, or what it holds is no picture.
    static constexpr EventType IMAGE_URL_NOT_FOUNDS = "IMAGE_URL_NOT_FOUNDS";

    /// A side of 0 is taken from the picture. With `loadInThisArea` the picture fits inside the box, else it covers it.
    /// A clip of `preLoaderClass` shows during the first download. `resizeBitmap` redraws the picture to cover exactly
    /// the box, which then needs both sides.
    explicit ImageLoader(double myWidth = 0, double myHeight = 0, bool loadInThisArea = false,
                         const ClassInfo* preLoaderClass = nullptr, bool resizeBitmap = false);

    /// Starts once the box is on the stage. Leaving the stage empties the box until the next call.
    void load(const QString& url);
    void deleteImageIfItsCashed();

    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }

    PictureLoader loader;

protected:
    void init() override;

private:
    void start();
    void unload();
    void showPreLoader();
    void onProgress(const URLSaverEvent& event);
    void onCopyReady(const URLSaverEvent& event);
    void onDecoded(const SharedBitmapData& picture);
    void place(const SharedBitmapData& picture);
    void fail();

    QString onlineURL_;
    /// The address of the local copy, once there is one.
    OptionalText imageURL_;
    QSizeF size_;
    bool fitsInside_;
    bool resizesBitmap_;
    const ClassInfo* preLoaderClass_;
    std::shared_ptr<DisplayObject> preLoader_;
    std::shared_ptr<URLSaver> saver_;
};

} // namespace orvanta
