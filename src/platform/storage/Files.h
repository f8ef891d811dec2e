#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace orvanta {

/// The application's folders, and whole-file access.
///
/// ORVANTA_HOME moves the private folder and the user's folders under one other folder;
/// ORVANTA_APP_DIR names another application folder.
class Files {
public:
    /// Read-only; holds Data/.
    static QString inApplication(const QString& relativePath = {});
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
