#pragma once

#include "base/Callback.h"
#include "base/Text.h"

/// Secrets in the system's keychain, and nowhere else. Each storage folder has its own.
///
/// Every function returns at once, and the requests are served in their order. A keychain may be missing, locked or
/// waiting for the user, so nothing that matters may wait for an answer. Without one nothing is kept, and only the
/// console is told.
namespace zebo::SecretStore {

/// Answers the secret; absent when there is none or no keychain gives it.
void getItem(const QString &name, Callback<Text> answer);
void setItem(const QString &name, const QString &secret);
void removeItem(const QString &name);

} // namespace zebo::SecretStore
