#pragma once

#include "base/Text.h"

#include <QProcess>

namespace zebo::test {

/// A real keychain while it lives: an unlocked gnome-keyring on a session bus of its own, with its files in the
/// test's home. Make it before anything uses `SecretStore`.
class Keychain {
public:
    Keychain();
    ~Keychain();

private:
    QProcess m_session;
};

/// Waits for the secret store's answer, and so for every request before it.
Text storedSecret(const QString &name);

/// The files in the test's home in which the bytes can be read.
QStringList filesHolding(const QByteArray &bytes);

} // namespace zebo::test
