#pragma once

#include "platform/soap/ServiceDescription.h"
#include "platform/values/Value.h"

namespace orvanta::soap {

struct Fault {
    QString reason;
    QString code;
    /// Plain text, or markup when the detail has elements.
    QString detail;
};

/// No answer came, or none that could be read.
struct NoAnswer {
    /// Nothing of the call reached the server.
    bool unreached = false;
};

/// How a call ended. The description decides between a decoded value and, where it does not type the answer, the
/// answer's wrapper element as it came.
using Outcome = std::variant<NoAnswer, Fault, Value, XmlNode>;

/// Matches the arguments to the operation's parameters by position, and the members of records by name.
/// Throws Malformed for an argument that cannot be given the type of its parameter.
QByteArray writeCall(const Operation& operation, const List& arguments);

/// The value is null when the operation answers with nothing, its result when with one thing, else a record.
Outcome readAnswer(const Schema& schema, const Operation& operation, const QByteArray& document);

} // namespace orvanta::soap
