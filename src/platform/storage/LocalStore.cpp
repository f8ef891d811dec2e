/*
 * Keeps each store in memory as maps of keys and brings it to disk as a journal of changes.
 * Opening a store replays its file through apply(); setIn() uses the same method, but also notes
 * the change for the next flush. flush() appends the noted changes as one frame, or has rewrite()
 * replace the file with the live keys. canAppend_ tells whether the file ends in a whole frame and
 * still matches memory, so that appending is allowed. Changes reach the disk only through a flush.
 */
#include "platform/storage/LocalStore.h"

#include "platform/device/Log.h"
#include "platform/storage/Files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>
#include <QtEndian>

#include <map>

namespace orvanta {

namespace {

constexpr QByteArrayView magic = "Orvanta store 1\n";
constexpr qsizetype lengthBytes = 4;
constexpr qsizetype checksumBytes = 8;
/// A journal is rewritten when it holds this many changes more than twice its live keys.
constexpr qsizetype slackChanges = 200;

std::map<QString, LocalStore>& stores()
{
    // A map never moves its elements, so the references that open() hands out stay valid as more
    // stores are added.
    static std::map<QString, LocalStore> instances;
    return instances;
}

QByteArray checksum(const QByteArray& payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Md5).left(checksumBytes);
}

QByteArray frame(const List& changes)
{
    const QByteArray payload = Value(changes).serialize();
    QByteArray length(lengthBytes, 0);
    qToBigEndian(quint32(payload.size()), length.data());
    // Twelve bytes stand before the payload: four for its length, highest byte first, and eight of
    // checksum. load() relies on this order.
    return length + checksum(payload) + payload;
}

} // namespace

LocalStore& LocalStore::open(const QString& name)
{
    // Encoding turns "a/b" into "a%2Fb", so that a name with a slash is still one file in the
    // folder.
    const QString file = "stores/" + QString::fromLatin1(QUrl::toPercentEncoding(name)) + ".store";
    auto found = stores().find(name);
    if (found == stores().end())
        found = stores().try_emplace(name, Files::inStorage(file)).first;
    return found->second;
}

void LocalStore::flushAll()
{
    for (auto& [name, store] : stores())
        store.flush();
}

LocalStore::LocalStore(QString path) : path_(std::move(path))
{
    load();
}

void LocalStore::load()
{
    const QByteArray file = Files::read(path_).value_or(QByteArray());
    if (!file.startsWith(magic))
        return;

    qsizetype position = magic.size();
    while (file.size() - position >= lengthBytes + checksumBytes) {
        const qsizetype length = qFromBigEndian<quint32>(file.constData() + position);
        const qsizetype start = position + lengthBytes + checksumBytes;
        // The last frame was cut short. The frames before it count, and canAppend_ stays false, so
        // that the next change rewrites the file instead of adding a frame behind the torn one.
        if (length > file.size() - start)
            break;
        const QByteArray payload = file.mid(start, length);
        const bool intact = checksum(payload) == file.mid(position + lengthBytes, checksumBytes);
        const std::optional<Value> changes = intact ? Value::deserialize(payload) : std::optional<Value>();
        if (!changes) {
            trace("The store " + path_ + " is damaged and starts empty");
            entries_.clear();
            return;
        }
        const List& items = changes->items();
        // A change is three items, replayed in order, so the latest value of a key wins and a null
        // removes it.
        for (std::size_t index = 0; index + 2 < items.size(); index += 3, ++changesInFile_)
            apply(items[index].toText(), items[index + 1].toText(), items[index + 2]);
        position = start + length;
    }
    canAppend_ = position == file.size();
}

Value LocalStore::getIn(const QString& entry, const QString& key) const
{
    return entries_.value(entry).value(key);
}

QStringList LocalStore::keysIn(const QString& entry) const
{
    QStringList keys = entries_.value(entry).keys();
    keys.sort();
    return keys;
}

void LocalStore::setIn(const QString& entry, const QString& key, const Value& value)
{
    if (getIn(entry, key) == value)
        return;
    apply(entry, key, value);
    unwritten_.insert(unwritten_.end(), {entry, key, value});
    dirty_ = true;
}

void LocalStore::apply(const QString& entry, const QString& key, const Value& value)
{
    if (value.isNull())
        entries_[entry].remove(key);
    else
        entries_[entry].insert(key, value);
}

void LocalStore::clear()
{
    entries_.clear();
    // The journal has no change that means "remove everything", so the file has to be rewritten.
    canAppend_ = false;
    dirty_ = true;
}

bool LocalStore::flush()
{
    if (!dirty_)
        return true;

    qsizetype liveKeys = 0;
    for (const auto& keys : std::as_const(entries_))
        liveKeys += keys.size();
    changesInFile_ += qsizetype(unwritten_.size() / 3);
    // The changes can be let go before the outcome is known: if appending fails, the rewrite takes
    // everything from entries_, and if that fails too, canAppend_ is false and the next flush
    // rewrites again.
    const QByteArray bytes = frame(std::exchange(unwritten_, {}));

    QFile file(path_);
    // With 10 live keys up to 220 changes are appended, and the 221st leads to a rewrite.
    // ExistingOnly makes a deleted file fail here, since a lone frame without the magic would not
    // load. Unbuffered makes write() report what the system really took.
    const bool appended = canAppend_ && changesInFile_ <= 2 * liveKeys + slackChanges &&
                          file.open(QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered) &&
                          file.write(bytes) == bytes.size();
    canAppend_ = appended || rewrite();
    dirty_ = !canAppend_;
    return canAppend_;
}

bool LocalStore::rewrite()
{
    List changes;
    // The hash order does not matter, as each key occurs once.
    for (auto entry = entries_.cbegin(); entry != entries_.cend(); ++entry) {
        for (auto key = entry->cbegin(); key != entry->cend(); ++key)
            changes.insert(changes.end(), {entry.key(), key.key(), key.value()});
    }
    changesInFile_ = qsizetype(changes.size() / 3);
    return Files::write(path_, magic.toByteArray() + frame(changes));
}

} // namespace orvanta
