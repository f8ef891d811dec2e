#pragma once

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
    Clip* holder_ = nullptr;
    QRectF area_;
};

} // namespace orvanta
