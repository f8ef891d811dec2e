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
};

} // namespace orvanta
