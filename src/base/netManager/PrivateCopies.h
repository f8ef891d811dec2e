#pragma once

#include "platform/values/Value.h"

#include <QByteArray>
#include <QString>

namespace orvanta {

/// Files that the application downloads for the user alone: they lie in folders that only the user may enter.
struct PrivateCopies {
    /// Writes the file, making its folder, owner-only, when missing.
    [[nodiscard]] static bool write(const QString& path, const QByteArray& content, QString* error = nullptr);
    /// Earlier versions kept such files in the user's documents folder, where anyone the user shares it with could
    /// read them. A file that lies directly in `oldFolder` moves into `folder` under its own name, and the old folder
    /// goes once it is empty. Gives where the file lies now: the same path for one that lies elsewhere, nothing for one
    /// that could not be moved, which is given up.
    static OptionalText takeOutOf(const QString& oldFolder, const QString& path, const QString& folder);
};

} // namespace orvanta
