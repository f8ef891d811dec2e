#pragma once

#include <QDateTime>

namespace orvanta {

class DateManager {
public:
    /// The same moment, in local time.
    static QDateTime copy(const QDateTime& date) { return date.toLocalTime(); }
};

} // namespace orvanta
