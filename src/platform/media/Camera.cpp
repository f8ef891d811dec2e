/*
 * Shows a live viewfinder and answers with a JPEG of the frame on display when the shutter is
 * clicked. Frames come from the device's feed or, once simulate() has been called, from one fixed
 * picture. A frame or a failure switches the screen between its shutter and its failure notice.
 */
#include "platform/media/Camera.h"

#include "platform/artwork/Artwork.h"
#include "platform/device/Log.h"
#include "platform/display/Fit.h"
#include "platform/media/MediaPlugin.h"
#include "platform/media/VideoSurface.h"

#include <QBuffer>

namespace orvanta {

namespace {

constexpr int photoQuality = 90;

// Unset means the real device; set but null means a machine without a camera; otherwise it is the
// scene shown.
std::optional<QImage> simulatedScene;

class CameraScreen final : public PictureScreen {
protected:
    void init() override
    {
        viewfinder_ = part<Clip>("viewfinder_mc").add<VideoSurface>();
        part("shutter_mc").on(MouseEvent::CLICK, this, &CameraScreen::shoot);
        if (simulatedScene)
            showFrame(*simulatedScene);
        else
            startDevice();
    }

    void layOut(const QRectF& area) override
    {
        Clip& shutter = part<Clip>("shutter_mc");
        shutter.setPosition({area.center().x(), area.bottom() - shutter.height()});
        part("failure_mc").setPosition(area.center());
        area_ = area;
        fitInto(*viewfinder_, area_);
    }

private:
    void startDevice()
    {
        const MediaPlugin* media = MediaPlugin::get();
        if (!media) {
            fail("there is no camera");
            return;
        }
        camera_ = media->camera();
        // Both handlers are in place before start(), so that a frame or a failure reported during
        // it is not lost.
        camera_->onFrame = [this](const QImage& frame) { showFrame(frame); };
        camera_->onFailed = [this](const QString& reason) { fail(reason); };
        camera_->start();
    }

    void fail(const QString& reason)
    {
        trace("The camera failed: " + reason);
        viewfinder_->clear();
        part("shutter_mc").setVisible(false);
        part("failure_mc").setVisible(true);
    }

    void showFrame(const QImage& frame)
    {
        if (frame.isNull())
            return;
        viewfinder_->setFrame(frame);
        // Fitted again for each frame, since its size may differ from the last one's and layOut()
        // may have run before there was any.
        fitInto(*viewfinder_, area_);
        // Undoes fail(), so the screen recovers when a frame arrives after a failure.
        part("shutter_mc").setVisible(true);
        part("failure_mc").setVisible(false);
    }

    void shoot()
    {
        QBuffer photo;
        viewfinder_->frame().save(&photo, "JPEG", photoQuality);
        finish(photo.data());
    }

    VideoSurface* viewfinder_ = nullptr;
    QRectF area_;
    std::unique_ptr<CameraFeed> camera_;
};

} // namespace

bool Camera::isAvailable()
{
    if (simulatedScene)
        return !simulatedScene->isNull();
    const MediaPlugin* media = MediaPlugin::get();
    return media && media->hasCamera();
}

void Camera::takePicture(const PictureAnswer& answer)
{
    makeFrom<CameraScreen>(Artwork::symbol("CameraScreen"))->open(answer);
}

void Camera::simulate(const QImage& scene)
{
    simulatedScene = scene;
}

} // namespace orvanta
