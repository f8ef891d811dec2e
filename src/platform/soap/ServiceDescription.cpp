/*
 * Reads a WSDL document into an endpoint, a schema and a table of operations, all within the
 * constructor. It picks a port first, since the port's binding decides which operations count, and
 * then builds the schema, from which the wrapper elements of the operations are taken. A document
 * that lacks a usable port or its port type ends in Malformed. The parsed nodes live only as long
 * as the constructor runs.
 */
#include "platform/soap/ServiceDescription.h"

namespace orvanta::soap {

namespace {

constexpr QStringView httpTransport = u"http://schemas.xmlsoap.org/soap/http";

// Points into the parsed document and must not outlive it. A null binding means that no port was
// suitable.
struct Port {
    const XmlNode* binding = nullptr;
    QUrl address;
};

// Looks at direct children only and gives the first match, or null.
const XmlNode* findNamed(const XmlNode& parent, QStringView kind, const QString& name)
{
    for (const XmlNode& node : parent.children) {
        if (node.is(xmlns::wsdl, kind) && node.attribute(u"name") == name)
            return &node;
    }
    return nullptr;
}

/// Of several SOAP 1.1 ports, the first with the wanted scheme, else the first.
Port choosePort(const XmlNode& definitions, const QString& scheme)
{
    Port chosen;
    for (const XmlNode& service : definitions.children) {
        for (const XmlNode& port : service.children) {
            const XmlNode* address = port.child(xmlns::wsdlSoap, u"address");
            const XmlNode* binding =
                address ? findNamed(definitions, u"binding", port.reference(u"binding").local) : nullptr;
            // Each step is null if the one before it was, so the single test below also vouches
            // for the address and the binding.
            const XmlNode* protocol = binding ? binding->child(xmlns::wsdlSoap, u"binding") : nullptr;
            if (!protocol || protocol->attribute(u"transport") != httpTransport)
                continue;
            const QUrl url(address->attribute(u"location"));
            if (url.scheme() == scheme)
                return {binding, url};
            // Keeps only the first fallback, while the search goes on for a port with the wanted
            // scheme.
            if (!chosen.binding)
                chosen = {binding, url};
        }
    }
    return chosen;
}

/// The part of a message that the body carries; a message may list its headers too.
const XmlNode* bodyPart(const XmlNode& message)
{
    // The part called "parameters" is preferred wherever it stands; failing that, the first part
    // is taken.
    const XmlNode* part = findNamed(message, u"part", "parameters");
    return part ? part : message.child(xmlns::wsdl, u"part");
}

} // namespace

ServiceDescription::ServiceDescription(const QByteArray& document, const QUrl& source)
{
    const std::optional<XmlNode> definitions = XmlNode::parse(document);
    if (!definitions || !definitions->is(xmlns::wsdl, u"definitions"))
        throw Malformed("the document is no service description");
    const Port port = choosePort(*definitions, source.scheme());
    if (!port.binding)
        throw Malformed("the service has no SOAP 1.1 port over HTTP");

    // Resolving first lets the port give a relative address. Scheme, host and port number then
    // come from the source: a port at inner:8080 with the path /a/b, described by the host outer
    // over https, ends up as /a/b on outer over https.
    endpoint_ = source.resolved(port.address);
    endpoint_.setScheme(source.scheme());
    endpoint_.setAuthority(source.authority());

    // Without a types section the schema is built from an empty node, and elements looked up in it
    // come out untyped.
    const XmlNode none;
    const XmlNode* types = definitions->child(xmlns::wsdl, u"types");
    // Must be set before readOperations(), because wrapper() looks elements up in it.
    schema_ = std::make_unique<const Schema>(types ? *types : none);
    readOperations(*definitions, *port.binding);
}

const Operation* ServiceDescription::operation(const QString& name) const
{
    const auto found = operations_.find(name);
    // Points into the map, which does not change after construction.
    return found == operations_.end() ? nullptr : &found->second;
}

void ServiceDescription::readOperations(const XmlNode& definitions, const XmlNode& binding)
{
    const XmlNode* portType = findNamed(definitions, u"portType", binding.reference(u"type").local);
    if (!portType)
        throw Malformed("the binding's port type is missing");

    for (const XmlNode& bound : binding.children) {
        const QString name = bound.attribute(u"name");
        // Children of the binding without a namesake in the port type are skipped, the element
        // that names the protocol among them.
        const XmlNode* declared = findNamed(*portType, u"operation", name);
        if (!declared)
            continue;
        const XmlNode* protocol = bound.child(xmlns::wsdlSoap, u"operation");
        // The action goes into an HTTP header, where a line break would start another.
        operations_[name] = {protocol ? protocol->attribute(u"soapAction").simplified() : QString(),
                             wrapper(definitions, declared->child(xmlns::wsdl, u"input")),
                             wrapper(definitions, declared->child(xmlns::wsdl, u"output"))};
    }
}

std::optional<Element> ServiceDescription::wrapper(const XmlNode& definitions, const XmlNode* use) const
{
    // Follows the use to its message, the message to its part and the part to its element. If the
    // use, the message or the part is missing, the result is nothing.
    const XmlNode* message = use ? findNamed(definitions, u"message", use->reference(u"message").local) : nullptr;
    const XmlNode* part = message ? bodyPart(*message) : nullptr;
    if (!part)
        return std::nullopt;
    // An element that the schema lacks still gives a wrapper, only an untyped one.
    return schema_->element(part->reference(u"element"));
}

} // namespace orvanta::soap
