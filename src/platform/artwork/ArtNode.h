#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <vector>

namespace orvanta {

/// The attributes of an element in their order. An element has a few, and the artwork thousands of elements, which
/// stay for the whole run.
class ArtAttributes {
public:
    /// Null when there is none of that name.
    const QString* find(const QString& name) const
    {
        const auto found = std::ranges::find(entries_, name, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    /// Empty when there is none of that name.
    QString value(const QString& name) const
    {
        const QString* found = find(name);
        return found ? *found : QString();
    }
    QString operator[](const QString& name) const { return value(name); }
    /// Replaces one of the same name.
    void insert(const QString& name, const QString& value);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    using Entry = std::pair<QString, QString>;

    std::vector<Entry> entries_;
};

/// An element of an artwork file.
struct ArtNode {
    QString tag;
    ArtAttributes attributes;
    std::vector<ArtNode> children;
    /// "file:line".
    QString source;
    /// The symbol that the element is in, if any.
    QString symbolName;

    /// The children of the file's root. Throws DesignError for malformed XML.
    static std::vector<ArtNode> parse(const QString& fileName, const QByteArray& xml);

    /// Throws a DesignError that names the file, the line and the symbol.
    [[noreturn]] void fail(const QString& problem) const;
};

} // namespace orvanta
