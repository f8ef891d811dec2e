#pragma once

#include "server/Fault.h"
#include "server/soap/Contract.h"

#include <QVariant>

// Records are QVariantMaps and lists QVariantLists. A nil member is present and null; an absent one has no key.

namespace orvanta::server {

/// The arguments of a call. Throws a Fault for whatever the description does not allow.
QVariantMap readCall(const Operation& operation, const QByteArray& envelope);

/// Members that the result lacks are written as nil, or as zero where they cannot be nil. The result of a paged
/// operation is a record of "rows" and "itemCount".
QByteArray writeAnswer(const Operation& operation, const QVariant& result);

QByteArray writeFault(const Fault& fault);

} // namespace orvanta::server
