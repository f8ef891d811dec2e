#pragma once

#include <QString>

namespace orvanta::server {

/// The contract as one WSDL document whose port is at the given address.
QByteArray serviceDescription(const QString& address);

} // namespace orvanta::server
