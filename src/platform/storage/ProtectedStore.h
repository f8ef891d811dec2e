#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// Passwords and the like. They are kept in the desktop's keyring or, where there is none, in an owner-only file that
/// is sealed under a random key of this installation.
///
/// The first use reads them all, and may wait for the user to unlock the keyring. A change can be read at once; it is
/// written in the background, and at the latest on exit.
class ProtectedStore {
public:
    static OptionalText get(const QString& key);
    static void set(const QString& key, const QString& secret);
    static void remove(const QString& key);
};

} // namespace orvanta
