#pragma once

#include "platform/soap/Schema.h"

#include <QUrl>

#include <memory>

namespace orvanta::soap {

struct Operation {
    QString action;
    /// The wrapper elements of the call and of its answer; none where the message is empty.
    std::optional<Element> request;
    std::optional<Element> response;
};

/// What a WSDL document says about its SOAP 1.1 port over HTTP, in the document/literal wrapped style.
class ServiceDescription {
public:
    /// Throws Malformed when the document is no description or has no such port.
    ServiceDescription(const QByteArray& document, const QUrl& source);

    /// The port's path on the host that the description came from; the host that it names is often an internal one.
    const QUrl& endpoint() const { return endpoint_; }
    /// Null when the port has none of that name.
    const Operation* operation(const QString& name) const;
    const Schema& schema() const { return *schema_; }

private:
    void readOperations(const XmlNode& definitions, const XmlNode& binding);
    std::optional<Element> wrapper(const XmlNode& definitions, const XmlNode* use) const;

    QUrl endpoint_;
    std::unique_ptr<const Schema> schema_;
    std::map<QString, Operation> operations_;
};

} // namespace orvanta::soap
