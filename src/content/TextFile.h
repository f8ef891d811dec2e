#pragma once

#include <QString>

namespace orvanta {

/// Whole UTF-8 text files.
class TextFile {
public:
    /// Without a byte-order mark; empty when there is no such file.
    static QString load(const QString& path);
    /// A failure is not reported.
    static void save(const QString& path, const QString& text);
};

} // namespace orvanta
