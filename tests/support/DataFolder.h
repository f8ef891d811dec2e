#pragma once

#include "platform/storage/Files.h"

#include <QFile>

#include <stdexcept>

namespace orvanta::test {

/// Moves the application folder into the test's home, with the shipped data files, and changes one of them.
/// No content removes the file.
inline void replaceDataFile(const QString& name, const std::optional<QByteArray>& content)
{
    const auto write = [](const QString& file, const QByteArray& bytes) {
        if (!Files::write(Files::inHome("application/Data/" + file), bytes))
            throw std::runtime_error("Cannot write " + file.toStdString());
    };
    if (const QString copy = Files::inHome("application"); Files::inApplication() != copy) {
        for (const Files::Entry& entry : Files::list(Files::inApplication("Data"))) {
            if (!entry.isFolder)
                write(entry.name, Files::read(entry.path).value());
        }
        qputenv("ORVANTA_APP_DIR", copy.toUtf8());
    }
    if (content)
        write(name, *content);
    else
        QFile::remove(Files::inApplication("Data/" + name));
}

} // namespace orvanta::test
