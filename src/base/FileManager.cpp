#include "base/FileManager.h"

#include "platform/storage/Files.h"

namespace orvanta {

Bytes FileManager::loadFile(const QString& file)
{
    auto content = Files::read(file);
    return content ? makeBytes(std::move(*content)) : nullptr;
}

QString FileManager::seveFile(const QString& file, const QByteArray& bytes, bool, const Callback<>& onSaved)
{
    if (QString error; !Files::write(file, bytes, &error))
        return error;
    onSaved();
    return "";
}

} // namespace orvanta
