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
    const KeyValueObject object(ObjectName);
    if (!object.value(IsRecord).toBool())
        return {};

    const QString username = object.value(Username).toString();
    const QString plain = object.value(Password).toString();
    SecretStore::getItem(SecretStore::LoginPassword, [plain, password = std::move(password)](const Text &kept) {
        if (kept.isAbsent() && !plain.isEmpty())
            SecretStore::setItem(SecretStore::LoginPassword, plain);
        if (const QString found = kept.valueOr(plain); !found.isEmpty())
            password(found);
    });
    if (!object.value(Password).isUndefined())
        catchUncaught([&] { write(username, true); });
    return username;
}

void remember(const QString &username, const QString &password)
{
    SecretStore::setItem(SecretStore::LoginPassword, password);
    write(username, true);
}

void forget()
{
    SecretStore::removeItem(SecretStore::LoginPassword);
    write({}, false);
}

} // namespace zebo::RememberedLogin
