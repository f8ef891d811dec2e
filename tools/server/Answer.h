#pragma once

#include <QByteArray>

namespace orvanta::server {

/// An HTTP response.
struct Answer {
    QByteArray body;
    int status = 200;
    QByteArray contentType = "text/xml; charset=utf-8";
};

} // namespace orvanta::server
