/*
 * Reads and writes whole files as UTF-8; a failed read is only traced and gives the empty text, so
 * callers cannot tell it from an empty file.
 */
#include "content/TextFile.h"

#include "base/FileManager.h"
#include "platform/device/Log.h"
#include "platform/storage/Files.h"

#include <QFileInfo>

namespace orvanta {

QString TextFile::load(const QString& path)
{
    const auto bytes = Files::read(path);
    if (!bytes)
        trace(QFileInfo(path).fileName() + " file is not exists");
    return QString::fromUtf8(bytes.value_or(QByteArray()));
}

void TextFile::save(const QString& path, const QString& text)
{
    FileManager::seveFile(path, text.toUtf8());
}

} // namespace orvanta
