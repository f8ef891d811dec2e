#pragma once

#include "controls/images/PictureLoader.h"
#include "platform/display/Clip.h"

namespace orvanta {

/// A picture from bytes, fitted into a rectangle and zoomable.
class ImageShow : public Clip {
public:
    void setUp(const QRectF& mySize);
    /// Bytes that are no picture leave the former one.
    void loadImage(const QByteArray& bytes);

protected:
    void init() override;

private:
    void show(const SharedBitmapData& picture);

    Clip* holder_ = nullptr;
    Shape* window_ = nullptr;
    QRectF area_;
    PictureLoader loader_;
};

} // namespace orvanta
