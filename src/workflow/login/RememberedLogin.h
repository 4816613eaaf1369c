#pragma once

#include "base/Callback.h"
#include "base/Text.h"

/// What "记住密码" keeps for the next start: the user name in a plain file, and the password in the keychain.
/// Without a keychain only the name comes back.
namespace zebo::RememberedLogin {

/// Answers the user name at once, absent when nothing is remembered. The password follows if and when the keychain
/// gives it. A password that lies in the plain file is removed from it, and moved into the keychain only when the
/// login is remembered and the keychain holds none.
Text recall(Callback<QString> password);

// These two throw an `Error` when the file cannot be written, and never wait for the keychain.
void remember(const QString &username, const QString &password);
void forget();

} // namespace zebo::RememberedLogin
