#pragma once

#include "platform/media/PictureScreen.h"

#include <QImage>

namespace orvanta {

/// The device's camera, for still pictures.
class Camera {
public:
    static bool isAvailable();
    /// Opens a viewfinder over the application, whose shutter is the part "shutter_mc". Answers with a JPEG.
    static void takePicture(const PictureAnswer& answer);

    /// Replaces the device by one that sees this picture; a null picture makes a machine without a camera.
    static void simulate(const QImage& scene);
};

} // namespace orvanta
