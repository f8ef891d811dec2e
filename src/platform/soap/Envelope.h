#pragma once

#include "platform/soap/ServiceDescription.h"
#include "platform/values/Value.h"

namespace orvanta::soap {

struct Fault {
    QString reason;
    QString code;
    /// Plain text, or markup when the detail has elements.
    QString detail;
    /// What a person may read of the detail: the plain text, or the message that a structured detail holds. Never
    /// markup, a stack trace or a code; empty when the detail has none.
    QString detailText;
    /// The call was never sent: this client found it impossible. The reason says why, in its own words.
    bool raisedHere = false;
};

/// No answer came, or not the whole of one.
struct NoAnswer {
    /// Nothing of the call reached the server.
    bool unreached = false;
};

/// An answer came whole, but it could not be read: no envelope, or one that breaks the description, or an HTTP error
/// page that holds no fault. Or it was larger than the limit, and was given up unread.
struct Unreadable {
    /// The limit that the answer passed, in bytes; 0 when it came whole.
    qint64 limitBytes = 0;
};

/// How a call ended. The description decides between a decoded value and, where it does not type the answer, the
/// answer's wrapper element as it came.
using Outcome = std::variant<NoAnswer, Fault, Value, XmlNode, Unreadable>;

/// Matches the arguments to the operation's parameters by position, and the members of records by name; a record
/// that names its type is written as that type, which has to derive from the declared one.
/// Throws Malformed for an argument that cannot be given the type of its parameter, a member that its type lacks and
/// an argument that the operation lacks.
QByteArray writeCall(const Schema& schema, const Operation& operation, const List& arguments);

/// The value is null when the operation answers with nothing, its result when with one thing, else a record.
Outcome readAnswer(const Schema& schema, const Operation& operation, const QByteArray& document);

} // namespace orvanta::soap
