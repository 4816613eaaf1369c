/*
 * Divides a remembered login between a key-value file and one entry of the keychain. remember and
 * forget turn to the keychain first and then rewrite the file through write, which also strips any
 * password from it. recall reads the file at once and lets the keychain answer later.
 */
#include "workflow/login/RememberedLogin.h"

#include "platform/KeyValueObject.h"
#include "platform/SecretStore.h"

namespace zebo::RememberedLogin {

namespace {

const QString ObjectName = u"zeboformobile"_s;
const QString Username = u"username"_s;
const QString IsRecord = u"isRecord"_s;
const QString Password = u"password"_s;

void write(const QString &username, bool isRecord)
{
    KeyValueObject object(ObjectName);
    object.setValue(Username, username);
    object.setValue(IsRecord, isRecord);
    object.remove(Password);
    object.flush();
}

} // namespace

Text recall(Callback<QString> password)
{
    KeyValueObject object(ObjectName);
    const bool isRecord = object.value(IsRecord).toBool();
    const QString plain = object.value(Password).toString();
    // Out of the plain file whatever else it says, and into the keychain only where it is still to be remembered.
    if (!object.value(Password).isUndefined()) {
        // The password was copied into `plain` before this, so it is still at hand for the
        // keychain below.
        object.remove(Password);
        catchUncaught([&] { object.flush(); });
    }
    if (!isRecord)
        return {};

    SecretStore::getItem(SecretStore::LoginPassword, [plain, password = std::move(password)](const Text &kept) {
        if (kept.isAbsent() && !plain.isEmpty())
            SecretStore::setItem(SecretStore::LoginPassword, plain);
        // What the keychain holds wins over the file's password. An empty result is not handed on.
        if (const QString found = kept.valueOr(plain); !found.isEmpty())
            password(found);
    });
    return object.value(Username).toString();
}

void remember(const QString &username, const QString &password)
{
    SecretStore::setItem(SecretStore::LoginPassword, password);
    write(username, true);
}

void forget()
{
    // Asked for before write, which may throw and would otherwise leave the password in the
    // keychain.
    SecretStore::removeItem(SecretStore::LoginPassword);
    write({}, false);
}

} // namespace zebo::RememberedLogin
