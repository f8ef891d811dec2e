/*
 * Reads XML in one forward pass and can build a tree from it. All tokens are taken in
 * enterChild(); skip(), finish() and XmlNode::read() are loops around it. It keeps two stacks in
 * step with the open elements, so that resolve() can look up a prefix as it is bound where the
 * cursor stands. XmlNode::read() resolves attribute values during the pass, so the finished tree
 * needs no cursor.
 */
#include "platform/soap/XmlNode.h"

#include <algorithm>

namespace orvanta::soap {

bool XmlCursor::enterChild(QString* text)
{
    for (;;) {
        switch (reader_.readNext()) {
        case QXmlStreamReader::StartElement:
            // With 100 elements open the next one is refused, which also bounds the recursion of
            // skip() and XmlNode::read().
            if (scopes_.size() >= maxDepth)
                throw Malformed("elements are nested too deeply");
            // Taken before this element's own declarations are added, so that leaving it cuts
            // prefixes_ back to those in force outside.
            scopes_.push_back(prefixes_.size());
            for (const auto& declaration : reader_.namespaceDeclarations())
                prefixes_.emplace_back(declaration.prefix().toString(), declaration.namespaceUri().toString());
            return true;
        case QXmlStreamReader::EndElement:
            prefixes_.resize(scopes_.back());
            scopes_.pop_back();
            return false;
        case QXmlStreamReader::Characters:
            // Most texts come in one piece, and records keep them: a copy is as long as the text, while appending
            // leaves room to grow.
            if (text && text->isEmpty())
                *text = reader_.text().toString();
            else if (text)
                text->append(reader_.text());
            break;
        case QXmlStreamReader::EndDocument:
            return false;
        case QXmlStreamReader::DTD:
            throw Malformed("the document has a DTD");
        case QXmlStreamReader::Invalid:
            throw Malformed("the document is not well-formed XML");
        default:
            break;
        }
    }
}

void XmlCursor::skip()
{
    while (enterChild())
        skip();
}

void XmlCursor::finish()
{
    while (!scopes_.empty())
        skip();
    // No element is open any more: this reads on to the end of the document, and throws if a
    // second root or stray text follows.
    skip();
}

QualifiedName XmlCursor::resolve(QStringView prefixed) const
{
    // In "xs:int" the colon is at 2, which gives the prefix "xs" and the local part "int". Without
    // a colon the prefix is empty, which finds the default namespace, and mid(0) keeps the whole
    // text.
    const qsizetype colon = prefixed.indexOf(u':');
    const QStringView prefix = prefixed.left(std::max<qsizetype>(colon, 0));
    const auto bound =
        std::find_if(prefixes_.rbegin(), prefixes_.rend(), [&](const auto& entry) { return entry.first == prefix; });
    return {bound == prefixes_.rend() ? QString() : bound->second, prefixed.mid(colon + 1).toString()};
}

std::optional<XmlNode> XmlNode::parse(const QByteArray& document)
{
    try {
        XmlCursor cursor(document);
        if (!cursor.enterChild())
            return std::nullopt;
        XmlNode root = read(cursor);
        cursor.finish();
        return root;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

XmlNode XmlNode::read(XmlCursor& cursor)
{
    XmlNode node{cursor.space().toString(), cursor.name().toString()};
    for (const QXmlStreamAttribute& attribute : cursor.attributes()) {
        node.attributes.push_back(
            {attribute.name().toString(), attribute.value().toString(), cursor.resolve(attribute.value()).space});
    }
    for (bool more = true; more;) {
        QString text;
        more = cursor.enterChild(&text);
        if (more)
            node.children.push_back(read(cursor));
        // The child is already in the list here, so the indentation before it is dropped, while an
        // element without children keeps even a blank text. In "<a> <b/>x<c/>y</a>" the text
        // becomes "x", and "y" is ignored.
        if (node.text.isEmpty() && (node.children.empty() || !QStringView(text).trimmed().isEmpty()))
            node.text = text;
    }
    return node;
}

const XmlNode* XmlNode::child(QStringView inSpace, QStringView local) const
{
    const auto found = std::ranges::find_if(children, [&](const XmlNode& node) { return node.is(inSpace, local); });
    return found == children.end() ? nullptr : &*found;
}

QString XmlNode::attribute(QStringView local) const
{
    for (const Attribute& attribute : attributes) {
        if (attribute.name == local)
            return attribute.value;
    }
    return {};
}

QualifiedName XmlNode::reference(QStringView local) const
{
    for (const Attribute& attribute : attributes) {
        if (attribute.name == local)
            return {attribute.valueSpace, attribute.value.mid(attribute.value.indexOf(u':') + 1)};
    }
    return {};
}

QString XmlNode::innerMarkup() const
{
    // The text comes first, even where it stood between or after the children.
    QString markup = text.toHtmlEscaped();
    for (const XmlNode& node : children)
        markup += u'<' + node.name + u'>' + node.innerMarkup() + "</" + node.name + u'>';
    return markup;
}

} // namespace orvanta::soap
