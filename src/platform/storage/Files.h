#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QSaveFile;

namespace orvanta {

/// The application's folders, and whole-file access.
///
/// ORVANTA_HOME moves the private folder, the user's folders and the machine's settings folder under one other
/// folder; ORVANTA_APP_DIR names another application folder.
class Files {
public:
    /// Read-only; holds Data/.
    static QString inApplication(const QString& relativePath = {});
    /// What the machine's administrator sets for every user: /etc/orvanta.
    static QString inMachineSettings(const QString& relativePath = {});
    /// Private to the application and its user; created on first use.
    static QString inStorage(const QString& relativePath = {});
    static QString inHome(const QString& relativePath = {});
    static QString inDocuments(const QString& relativePath = {});
    static QString inDownloads(const QString& relativePath = {});
    static QString inDesktop(const QString& relativePath = {});
    static QString inPictures(const QString& relativePath = {});

    /// Nothing when the path is no readable, regular file.
    static std::optional<QByteArray> read(const QString& path);
    /// Writes a temporary file and renames it, so that a failure keeps the old file. Creates missing folders.
    /// What lies in the private folder is made owner-only. After a failure `error` receives its message.
    [[nodiscard]] static bool write(const QString& path, const QByteArray& content, QString* error = nullptr);
    /// A file to write in parts, as write() does: nothing takes the place of `path` until it is committed, and a file
    /// dropped without a commit leaves no trace. Null when it cannot be opened; `error` then receives why.
    static std::unique_ptr<QSaveFile> create(const QString& path, QString* error = nullptr);
    /// Creates the folder and its parents; inside the private folder they are owner-only.
    static bool makeFolder(const QString& path);

    struct Entry {
        QString name;
        QString path;
        bool isFolder = false;
        bool isLink = false;
    };
    /// Folders and regular files, sorted by name; none when the folder cannot be read.
    static std::vector<Entry> list(const QString& folder);
};

} // namespace orvanta
