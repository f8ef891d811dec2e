#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// Keeps one PDF file for each letter code. Files are named by their paths; one that is gone counts as never stored.
class BodyStorageManager {
public:
    /// Nothing when the file cannot be written; the letter then keeps the copy that it had.
    static OptionalText saveTheseBytes(const QByteArray& bytes, const QString& letterCode);
    /// Deletes the file that the letter had.
    static void saveThisFileForThisRefer(const QString& file, const QString& letterCode);
    /// Of any age.
    static OptionalText loadThisRefer(const QString& letterCode);
    static OptionalText getFileIfNewrThan(const QString& letterCode, const QDateTime& date);
};

} // namespace orvanta
