#pragma once

#include <QString>

namespace orvanta {

/// What differs between deployments: Data/settings.ini, overridden by a settings.ini in the private storage folder.
class Settings {
public:
    /// Empty when neither file has the key.
    static QString text(const QString& key);
    /// Overrides both files for this run.
    static void set(const QString& key, const QString& value);
};

} // namespace orvanta
