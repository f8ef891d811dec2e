#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace orvanta {

/// An element of an artwork file.
struct ArtNode {
    QString tag;
    QHash<QString, QString> attributes;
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
