/*
 * Runs a private D-Bus session with its own keyring as a child process and points this process at
 * it, so that `storedSecret` reads from a real store. The child lives until its input is closed.
 */
#include "support/Keychain.h"

#include "platform/SecretStore.h"
#include "support/Test.h"

#include <QDirIterator>

namespace zebo::test {

namespace {

// Prints the address of the bus once the keyring answers on it, and ends both when its input is closed.
constexpr auto SessionScript = R"(
printf 'keyring password' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
keyring=$!
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
        string:org.freedesktop.secrets >/dev/null 2>&1; do
    kill -0 $keyring || exit 1
    sleep 0.02
done
echo "$DBUS_SESSION_BUS_ADDRESS"
cat
kill $keyring
wait
)";

} // namespace

Keychain::Keychain()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"GNOME_KEYRING_CONTROL"_s); // Of the developer's own keyring.
    m_session.setProcessEnvironment(environment);
    m_session.start(u"dbus-run-session"_s, {u"--"_s, u"sh"_s, u"-c"_s, QString::fromLatin1(SessionScript)});
    // The script's first output is the bus address, printed once the keyring answers, so waiting
    // for it also waits for the keyring.
    if (!m_session.waitForReadyRead())
        throw Error(u"No keychain: %1 %2"_s.arg(m_session.errorString(), m_session.readAllStandardError()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_session.readLine().trimmed());
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DESKTOP_SESSION");
}

Keychain::~Keychain()
{
    // End of input ends the script's `cat`, which lets it stop the keyring and exit.
    m_session.closeWriteChannel();
    m_session.waitForFinished();
}

Text storedSecret(const QString &name)
{
    std::optional<Text> answer;
    const Lifetime waiting;
    SecretStore::getItem(name, {waiting, [&](const Text &secret) { answer = secret; }});
    // Without an answer the test fails here, but the function still returns, with an empty `Text`.
    EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
    return answer.value_or(Text());
}

QStringList filesHolding(const QByteArray &bytes)
{
    QStringList paths;
    // Without `Hidden`, files and folders whose names start with a dot would be passed over.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
            paths.append(file.fileName());
    }
    return paths;
}

} // namespace zebo::test
