/*
 * Reads an artwork file's XML into a tree of nodes, depth first. Each node notes its place and its
 * symbol as it is read, so that errors found much later can still name both.
 */
#include "platform/artwork/ArtNode.h"

#include "platform/display/Container.h"

#include <QXmlStreamReader>

namespace orvanta {

namespace {

void readChildren(QXmlStreamReader& reader, const QString& fileName, ArtNode& parent)
{
    while (reader.readNextStartElement()) {
        ArtNode& node = parent.children.emplace_back();
        node.tag = reader.name().toString();
        node.source = fileName + u':' + QString::number(reader.lineNumber());
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            node.attributes.insert(attribute.name().toString(), attribute.value().toString());
        // Set before the recursion, since the children inherit it from here.
        node.symbolName = node.tag == "symbol" ? node.attributes.value("name") : parent.symbolName;
        readChildren(reader, fileName, node);
    }
    // The loop ends in the same way at a closing tag and at a fault, and only this tells them
    // apart.
    if (reader.hasError()) {
        parent.source = fileName + u':' + QString::number(reader.lineNumber());
        parent.fail(reader.errorString());
    }
}

} // namespace

void ArtAttributes::insert(const QString& name, const QString& value)
{
    if (const auto found = std::ranges::find(entries_, name, &Entry::first); found != entries_.end())
        found->second = value;
    else
        entries_.emplace_back(name, value);
}

std::vector<ArtNode> ArtNode::parse(const QString& fileName, const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    // A file without a root leaves the reader in error, which readChildren() then reports.
    reader.readNextStartElement();
    ArtNode root;
    readChildren(reader, fileName, root);
    return std::move(root.children);
}

void ArtNode::fail(const QString& problem) const
{
    throw DesignError(source + (symbolName.isEmpty() ? QString() : ": in symbol " + symbolName) + ": " + problem);
}

} // namespace orvanta
