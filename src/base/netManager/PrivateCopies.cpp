/*
 * Writes files into owner-only folders, and moves a file there from an old folder by reading,
 * deleting and rewriting it.
 */
#include "base/netManager/PrivateCopies.h"

#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvanta {

bool PrivateCopies::write(const QString& path, const QByteArray& content, QString* error)
{
    const QString folder = QFileInfo(path).path();
    Files::makeFolder(folder);
    // Set on each write and before the content arrives, so a folder that already existed is closed
    // too.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return Files::write(path, content, error);
}

OptionalText PrivateCopies::takeOutOf(const QString& oldFolder, const QString& path, const QString& folder)
{
    if (QFileInfo(path).path() != oldFolder)
        return path;
    const QString moved = folder + '/' + QFileInfo(path).fileName();
    const std::optional<QByteArray> content = Files::read(path);
    QFile::remove(path);
    // Qt removes only an empty folder, so this does nothing while other files remain.
    QDir().rmdir(oldFolder);
    if (content && write(moved, *content))
        return moved;
    return {};
}

} // namespace orvanta
