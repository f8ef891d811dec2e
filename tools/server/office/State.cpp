/*
 * Stores the whole State in one binary file and reads it back, streaming each struct through the
 * tuple that its fields() returns. The order in that tuple is therefore the file format. Loading
 * gives nothing unless the leading number matches formatVersion and the stream ends without an
 * error.
 */
#include "server/office/State.h"

#include <QDataStream>
#include <QFile>

#include <filesystem>

namespace orvanta::server {

/// Raise it whenever a fields() list changes.
constexpr quint32 formatVersion = 0x4F525602;

template <typename T>
concept Stored = requires(T value)
{
    value.fields();
};

// Taken by value because fields() is not const and cannot be called on a const reference.
template <Stored T>
QDataStream& operator<<(QDataStream& stream, T value)
{
    std::apply([&](const auto&... field) { (stream << ... << field); }, value.fields());
    return stream;
}

template <Stored T>
QDataStream& operator>>(QDataStream& stream, T& value)
{
    std::apply([&](auto&... field) { (stream >> ... >> field); }, value.fields());
    return stream;
}

std::optional<State> loadState(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 version = 0;
    stream >> version;
    if (version != formatVersion)
        return std::nullopt;
    State state;
    stream >> state;
    return stream.status() == QDataStream::Ok ? std::optional(state) : std::nullopt;
}

bool saveState(const State& state, const QString& path)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << formatVersion << state;

    // Not QSaveFile: it waits for the disk, and tests share their thread with the server.
    QFile file(path + ".new");
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    std::error_code error;
    // The old file is replaced only after the new one is completely written, so a failed write
    // leaves the previous state in place.
    std::filesystem::rename(file.filesystemFileName(), QFile(path).filesystemFileName(), error);
    return !error;
}

} // namespace orvanta::server
