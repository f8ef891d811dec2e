#pragma once

#include "platform/events/Callback.h"
#include "platform/values/Value.h"

namespace orvanta {

/// Whole files, to and from memory.
class FileManager {
public:
    /// Null when the file is missing or cannot be read.
    static Bytes loadFile(const QString& file);
    /// Gives "" on success, after calling `onSaved`; otherwise the error's message, and an older file stays.
    /// The write is done at once, whatever `openAsync` says.
    static QString seveFile(const QString& file, const QByteArray& bytes, bool openAsync = false,
                            const Callback<>& onSaved = {});
    /// The name without what could make it read as another: control characters, line breaks among them, and the
    /// marks that change the direction of text. Names of files from the server or the disk pass through it before
    /// they are shown or saved.
    static QString safeName(const QString& name);
};

} // namespace orvanta
