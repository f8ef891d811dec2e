#pragma once

#include <QString>

namespace orvanta {

/// Shows a picture from the web, zoomable, in a pop-up of the first layer.
class ImageManager {
public:
    static constexpr double imageW = 900;
    static constexpr double imageH = 450;

    static void show(const QString& imageURL, const QString& subject);
};

} // namespace orvanta
