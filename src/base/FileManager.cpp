/*
 * Reads and writes whole files through Files, and strips misleading characters from file names.
 */
#include "base/FileManager.h"

#include "platform/storage/Files.h"

namespace orvanta {

// Null stands only for a failed read; the content of an empty file still goes through makeBytes().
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

QString FileManager::safeName(const QString& name)
{
    // The joiners that Persian words need are kept; only the marks that reorder text go.
    const auto misleads = [](QChar c) {
        // Testing for the whole category Other_Format would also remove the joiners U+200C and
        // U+200D, so the marks are listed by code.
        const char16_t code = c.unicode();
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph || code == 0x061C || code == 0x200E || code == 0x200F ||
               (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    };
    QString safe = name;
    safe.removeIf(misleads);
    return safe;
}

} // namespace orvanta
