#pragma once

#include "media/darkBox/ImageFile.h"

namespace orvanta {

/// Picks an attachment from the gallery, the camera or the files, and saves what the media viewer shows.
/// Its dialogs open on the first pop-up layer.
class FileManagerQV {
public:
    /// The results of a pick, to be read in its callback. `loadedFile` is null when the user backed out.
    static inline Bytes loadedFile;
    /// Empty when no name was asked for.
    static inline QString loadedFileName;
    /// With its dot.
    static inline QString loadedFileExtention;
    static inline bool fileIsImage = false;

    /// A browsed file is always named by the user, a picture only with `getNameTo`. Leaving the file browser, or the
    /// name prompt of a file that is no picture, ends the pick without a call.
    static void loadFile(const Callback<>& OnDone, bool getNameTo = false);
    /// Previews `loadedFile`.
    static void showImageEditor();
    /// Downloads the medium first if need be, then asks where to save it.
    static void saveFile(const std::shared_ptr<ImageFile>& media);
};

} // namespace orvanta
