#pragma once

#include <QString>

namespace orvanta {

class URLCorrector {
public:
    /// Without blanks at its ends, and with slashes for backslashes.
    static QString correct(QString address);
};

} // namespace orvanta
