#pragma once

#include "platform/events/Callback.h"
#include "platform/values/Value.h"

namespace orvanta {

/// Picks a file, or a folder to save into, through pop-ups on the first layer. It opens where it was last left.
class FileBrowser {
public:
    /// The path of the picked file; none before a pick and after a cancel.
    static inline OptionalText selectedFile;
    /// What the picked file holds, null when it cannot be read; while saving, the bytes to save.
    static inline Bytes selectedFileBytes;

    static bool isSupported() { return true; }
    /// The frames of the pop-up button for each kind of row.
    static void setUp(int DriveButtonFrame, int FolderButtonsFrame, int FilesButtonFrame, int NoFileButtonFrame);

    /// Calls back after a pick, and not after a cancel.
    static void browsToLoad(const Callback<>& onFileSelected);
    /// Only the last component of the name counts. A name that is taken gets a number; nothing is overwritten.
    static void browsToSave(const Bytes& targetBytes, const QString& fileName);
    /// Shows one folder, or without one the roots, with the hint above its path.
    static void showBrowser(const OptionalText& target, const QString& hint = {});
};

} // namespace orvanta
