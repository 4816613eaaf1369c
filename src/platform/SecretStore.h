#pragma once

#include "base/Callback.h"
#include "base/Text.h"

/// Secrets in the system's keychain, and nowhere else. Each storage folder has its own.
///
/// Every function returns at once, and the requests are served in their order. A keychain may be missing, locked or
/// waiting for the user, so nothing that matters may wait for an answer. Without one nothing is kept, and only the
/// console is told.
namespace zebo::SecretStore {

/// The name of the remembered login password, the program's one secret.
inline const QString LoginPassword = u"password"_s;

/// Answers the secret; absent when there is none or no keychain gives it.
void getItem(const QString &name, Callback<Text> answer);
void setItem(const QString &name, const QString &secret);
void removeItem(const QString &name);
/// Removes the secrets that are named above; a keychain cannot be asked for a list.
void clear();

} // namespace zebo::SecretStore
