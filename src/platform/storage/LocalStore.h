#pragma once

#include "platform/values/Value.h"

#include <QHash>
#include <QStringList>

namespace orvanta {

/// A named key-value store that survives a restart. Any text is a key. A damaged file opens empty.
///
/// The file is a journal: a flush appends only what changed, as one checksummed frame, so it is cheap however large
/// the store is, and a flush that was cut short is ignored as a whole.
class LocalStore {
public:
    /// The one store of that name.
    static LocalStore& open(const QString& name);
    static void flushAll();

    explicit LocalStore(QString path);

    /// Null when the key is not set.
    Value get(const QString& key) const { return getIn({}, key); }
    bool contains(const QString& key) const { return !get(key).isNull(); }
    QStringList keys() const { return keysIn({}); }
    /// Setting null removes the key.
    void set(const QString& key, const Value& value) { setIn({}, key, value); }
    void remove(const QString& key) { set(key, {}); }

    /// The same for a named entry that is itself a map, and is too large to write whole.
    Value getIn(const QString& entry, const QString& key) const;
    QStringList keysIn(const QString& entry) const;
    void setIn(const QString& entry, const QString& key, const Value& value);

    void clear();
    /// After a failure the changes stay in memory, and the next flush tries again.
    bool flush();

private:
    void load();
    void apply(const QString& entry, const QString& key, const Value& value);
    bool rewrite();

    QString path_;
    QHash<QString, QHash<QString, Value>> entries_;
    /// Entry, key and value of each change, one after the other.
    List unwritten_;
    qsizetype changesInFile_ = 0;
    bool canAppend_ = false;
    bool dirty_ = false;
};

} // namespace orvanta
