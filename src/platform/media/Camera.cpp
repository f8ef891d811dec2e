#include "platform/media/Camera.h"

#include "platform/artwork/Artwork.h"
#include "platform/device/Log.h"
#include "platform/display/Fit.h"
#include "platform/media/VideoSurface.h"

#include <QBuffer>
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace orvanta {

namespace {

constexpr int photoQuality = 90;

std::optional<QImage> simulatedScene;

class CameraScreen final : public PictureScreen {
protected:
    void init() override
    {
        viewfinder_ = part<Clip>("viewfinder_mc").add<VideoSurface>();
        part("shutter_mc").on(MouseEvent::CLICK, this, &CameraScreen::shoot);
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_,
                         [this](const QVideoFrame& frame) { showFrame(frame.toImage()); });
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
        QCamera& camera = camera_.emplace();
        QObject::connect(&camera, &QCamera::errorOccurred, &sink_, [this](QCamera::Error, const QString& reason) {
            trace("The camera failed: " + reason);
            viewfinder_->clear();
            part("shutter_mc").setVisible(false);
            part("failure_mc").setVisible(true);
        });
        session_.emplace().setCamera(&camera);
        session_->setVideoSink(&sink_);
        camera.start();
    }

    void showFrame(const QImage& frame)
    {
        if (frame.isNull())
            return;
        viewfinder_->setFrame(frame);
        fitInto(*viewfinder_, area_);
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
    QVideoSink sink_;
    std::optional<QCamera> camera_;
    std::optional<QMediaCaptureSession> session_;
};

} // namespace

bool Camera::isAvailable()
{
    return simulatedScene ? !simulatedScene->isNull() : !QMediaDevices::videoInputs().isEmpty();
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
