#pragma once

#include "controls/images/Image.h"

namespace orvanta {

class ImageLoader;

/// A picture element that starts its download only when it comes into view.
class ImageBox : public Image {
public:
    /// The picture fits inside the box unless told otherwise. The position and `keepRatio` are ignored.
    void setUp(const OptionalText& imageURL, std::optional<bool> loadInThisArea = {}, double imageW = 0,
               double imageH = 0, double x = 0, double y = 0, bool keepRatio = true) override;

    /// What counts as in view, in stage units; until it is given, everything does.
    static void setStageRectangle(const QRectF& rectangle) { stageRectangle_ = rectangle; }

protected:
    void init() override;

private:
    void watch();
    void loadWhenInView();

    static inline std::optional<QRectF> stageRectangle_;

    QSizeF drawnSize_;
    Weak<ImageLoader> loader_;
};

} // namespace orvanta
