/*
 * Walks a folder tree with the current entry as its place, so a search can pause after any step.
 * Each step goes down to a folder's first entry or on to what follows, until nothing is left.
 */
#include "media/fileBrowser/FileSearch.h"

#include <QDir>

#include <algorithm>

namespace orvanta {

FileSearch::FileSearch(const QString& folder, QString text)
    : start_(QDir(folder).absolutePath()), text_(std::move(text)), cursor_({.path = start_, .isFolder = true})
{
}

void FileSearch::step()
{
    const Files::Entry entry = *cursor_;
    if (entry.isFolder && !entry.isLink && !list(entry.path).empty()) {
        cursor_ = listing_.front();
        return;
    }
    if (!entry.isFolder && entry.name.contains(text_))
        found_.push_back(entry);
    cursor_ = following(entry.path);
}

const std::vector<Files::Entry>& FileSearch::list(const QString& folder)
{
    if (std::exchange(listedFolder_, folder) != folder)
        listing_ = Files::list(folder);
    return listing_;
}

// Climbs until some level has a next sibling. An entry that is gone from its parent's listing ends
// that level, and the climb goes on.
std::optional<Files::Entry> FileSearch::following(QString path)
{
    while (path != start_) {
        const QFileInfo entry(path);
        if (entry.path() == path)
            break;
        path = entry.path();
        const auto& siblings = list(path);
        auto place = std::ranges::find(siblings, entry.fileName(), &Files::Entry::name);
        if (place != siblings.end() && ++place != siblings.end())
            return *place;
    }
    return std::nullopt;
}

} // namespace orvanta
