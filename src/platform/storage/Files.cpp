/*
 * Works out where the application's files lie, and reads, writes and lists them. The folder
 * methods join a relative path to a base that environment variables can move. Writing goes through
 * create(), which makes the missing folders and opens a temporary file; write() then fills and
 * commits it. isPrivate() decides, for files and folders alike, whether they are made for the
 * owner alone.
 */
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace orvanta {

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString joined(const QString& folder, const QString& relativePath)
{
    return QDir::cleanPath(folder + u'/' + relativePath);
}

QString userFolder(QStandardPaths::StandardLocation location, const QString& nameInOtherHome)
{
    // An empty variable counts as unset. A relative one is taken from the current directory and
    // made absolute.
    const QString otherHome = qEnvironmentVariable("ORVANTA_HOME");
    return otherHome.isEmpty() ? QStandardPaths::writableLocation(location)
                               : joined(QDir(otherHome).absolutePath(), nameInOtherHome);
}

QString storageFolder()
{
    return userFolder(QStandardPaths::AppDataLocation, "storage");
}

bool isPrivate(const QString& path)
{
    // The slash on both sides keeps a neighbour such as "storage2" from matching "storage", and
    // lets the folder itself match. Only texts are compared, so the path has to be absolute.
    return (QDir::cleanPath(path) + u'/').startsWith(storageFolder() + u'/');
}

} // namespace

QString Files::inApplication(const QString& relativePath)
{
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/orvanta";
    return joined(qEnvironmentVariable("ORVANTA_APP_DIR", installed), relativePath);
}

QString Files::inMachineSettings(const QString& relativePath)
{
    const QString otherHome = qEnvironmentVariable("ORVANTA_HOME");
    return joined(otherHome.isEmpty() ? "/etc/orvanta" : QDir(otherHome).absolutePath() + "/etc", relativePath);
}

QString Files::inStorage(const QString& relativePath)
{
    makeFolder(storageFolder());
    return joined(storageFolder(), relativePath);
}

QString Files::inHome(const QString& relativePath)
{
    // With another home, the empty name makes that folder itself the home.
    return joined(userFolder(QStandardPaths::HomeLocation, {}), relativePath);
}

QString Files::inDocuments(const QString& relativePath)
{
    return joined(userFolder(QStandardPaths::DocumentsLocation, "Documents"), relativePath);
}

QString Files::inDownloads(const QString& relativePath)
{
    return joined(userFolder(QStandardPaths::DownloadLocation, "Downloads"), relativePath);
}

QString Files::inDesktop(const QString& relativePath)
{
    return joined(userFolder(QStandardPaths::DesktopLocation, "Desktop"), relativePath);
}

QString Files::inPictures(const QString& relativePath)
{
    return joined(userFolder(QStandardPaths::PicturesLocation, "Pictures"), relativePath);
}

std::optional<QByteArray> Files::read(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // readAll() returns what it got before an error, so a partial content is told from a whole one
    // only here. An empty file gives an empty array, not nothing.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool Files::write(const QString& path, const QByteArray& content, QString* error)
{
    const std::unique_ptr<QSaveFile> file = create(path, error);
    // commit() alone overlooks a failure to write what is still buffered.
    if (file && file->write(content) == content.size() && file->flush() && file->commit())
        return true;
    if (file && error)
        *error = file->errorString();
    return false;
}

std::unique_ptr<QSaveFile> Files::create(const QString& path, QString* error)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!path.isEmpty() && makeFolder(QFileInfo(path).absolutePath()) && file->open(QIODevice::WriteOnly)) {
        // Done while the temporary file is still empty, so that no content is written under wider
        // permissions.
        if (isPrivate(path))
            file->setPermissions(ownerOnly);
        return file;
    }
    // If the file reports no error, open() was never reached: the path was empty or its folder
    // could not be made.
    if (error)
        *error = file->error() == QFile::NoError ? "Cannot create the file's folder" : file->errorString();
    return nullptr;
}

bool Files::makeFolder(const QString& path)
{
    // With a slash at its end, a path would count as its own parent: the inner call would create
    // it, and mkdir() would then fail because it exists.
    const QFileInfo folder(QDir::cleanPath(path));
    if (folder.exists() || path.isEmpty())
        return folder.isDir();
    if (!isPrivate(path))
        return QDir().mkpath(path);
    // mkpath() would give the folders default permissions, so each private level is made singly,
    // parents first. The first level outside the private folder goes to mkpath(). Without the
    // execute right the owner could not enter the folder.
    return makeFolder(folder.absolutePath()) && QDir().mkdir(path, ownerOnly | QFile::ExeOwner);
}

std::vector<Files::Entry> Files::list(const QString& folder)
{
    std::vector<Entry> entries;
    // Hidden entries are left out, as the filter does not ask for them. Folders and files share
    // one order.
    const auto filter = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;
    for (const QFileInfo& info : QDir(folder).entryInfoList(filter, QDir::Name | QDir::IgnoreCase))
        entries.push_back({info.fileName(), info.absoluteFilePath(), info.isDir(), info.isSymLink()});
    return entries;
}

} // namespace orvanta
