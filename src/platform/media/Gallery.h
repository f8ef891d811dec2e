#pragma once

#include "platform/media/PictureScreen.h"

namespace orvanta {

/// The user's Pictures folder.
class Gallery {
public:
    /// Off on a device that has no gallery.
    static inline bool isAvailable = true;

    /// Opens a chooser over the application. Each tile is named like its file or folder.
    static void choosePicture(const PictureAnswer& answer);
    /// Stores an encoded picture under a new name; false when it could not.
    [[nodiscard]] static bool add(const QByteArray& picture, const QString& suffix);
};

} // namespace orvanta
