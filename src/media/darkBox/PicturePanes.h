#pragma once

#include "controls/images/PictureLoader.h"
#include "media/darkBox/DefaultImage.h"
#include "platform/net/HttpTransfer.h"

namespace orvanta {

/// A pane that loads a picture and lets it be zoomed. One that cannot be loaded leaves the pane empty.
class PicturePane : public DefaultImage {
public:
    void setUp(const QRectF& newSize) override;
    void hide() override;
    void show(const QString& target = {}) override;

protected:
    /// Puts the picture into an empty holder, for the present area.
    virtual void arrange(Clip& holder, const SharedBitmapData& picture) = 0;

private:
    void onDownloaded(const HttpResult& result);
    void onDecoded(const SharedBitmapData& picture);
    void rebuild();

    /// For an item that is not stored offline.
    HttpTransfer transfer_;
    PictureLoader loader_;
    SharedBitmapData picture_;
};

/// The whole picture, fitted into the area.
class FlatImage : public PicturePane {
protected:
    void arrange(Clip& holder, const SharedBitmapData& picture) override;
};

/// As high as the area, and dragged sideways.
class PanoramaImage : public PicturePane {
protected:
    void arrange(Clip& holder, const SharedBitmapData& picture) override;
};

/// Wrapped on a sphere that the user turns.
class SphereImage : public PicturePane {
protected:
    void arrange(Clip& holder, const SharedBitmapData& picture) override;
};

} // namespace orvanta
