#pragma once

#include <QString>

namespace orvanta {

/// What differs between deployments, key by key from the first of: a settings.ini in the private storage folder, the
/// machine's /etc/orvanta/settings.ini, and the shipped Data/settings.ini.
class Settings {
public:
    /// Empty when neither file has the key.
    static QString text(const QString& key);
    /// Overrides both files for this run.
    static void set(const QString& key, const QString& value);
};

} // namespace orvanta
