#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// Keeps one PDF file for each letter code. Files are named by their paths; one that is gone counts as never stored.
class BodyStorageManager {
public:
    /// A path in the folder of bodies that no file takes yet.
    static QString freeFileName();
    /// Deletes the file that the letter had.
    static void saveThisFileForThisRefer(const QString& file, const QString& letterCode);
    /// Of any age.
    static OptionalText loadThisRefer(const QString& letterCode);
    static OptionalText getFileIfNewrThan(const QString& letterCode, const QDateTime& date);
};

} // namespace orvanta
