#pragma once

#include "platform/storage/Files.h"

namespace orvanta {

/// Looks for files by name below a folder, depth first, one entry at a time. It never enters a linked folder.
class FileSearch {
public:
    /// Letter case counts.
    FileSearch(const QString& folder, QString text);

    bool isDone() const { return !cursor_; }
    void step();
    const std::vector<Files::Entry>& found() const { return found_; }

private:
    const std::vector<Files::Entry>& list(const QString& folder);
    std::optional<Files::Entry> following(QString path);

    QString start_;
    QString text_;
    /// The next entry to visit.
    std::optional<Files::Entry> cursor_;
    std::vector<Files::Entry> found_;
    /// The last listing is kept, or a folder would be read again for each of its files.
    QString listedFolder_;
    std::vector<Files::Entry> listing_;
};

} // namespace orvanta
