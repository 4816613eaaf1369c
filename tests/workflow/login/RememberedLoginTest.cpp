/*
 * Checks that a remembered password lives in the keychain and in no file, and that one found in
 * the plain settings file is taken out of it.
 */
#include "workflow/login/RememberedLogin.h"

#include "platform/KeyValueObject.h"
#include "support/Keychain.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

using testing::IsEmpty;

/// The name and the password that a start of the program would fill in.
QString recalled()
{
    // The name is returned at once and the password comes through the callback, so the password is
    // read only after another pass through the keychain. "nobody/" stands for neither.
    QString password;
    const Text username = RememberedLogin::recall([&](const QString &found) { password = found; });
    storedSecret(u"password"_s);
    return username.valueOr(u"nobody"_s) + u'/' + password;
}

void leavePlainPassword(const QString &password, bool isRecord)
{
    KeyValueObject object(u"zeboformobile"_s);
    object.setValue(u"username"_s, u"w01"_s);
    object.setValue(u"isRecord"_s, isRecord);
    object.setValue(u"password"_s, password);
    // Written out here because the recall, and the check after it, open the settings anew.
    object.flush();
}

TEST(RememberedLogin, ComesBackUntilItIsForgotten)
{
    const Keychain keychain;
    RememberedLogin::remember(u"w01"_s, u"open-sesame"_s);
    EXPECT_EQ(recalled(), "w01/open-sesame");
    EXPECT_THAT(filesHolding("open-sesame"), IsEmpty());

    RememberedLogin::forget();
    EXPECT_EQ(recalled(), "nobody/");
    EXPECT_EQ(storedSecret(u"password"_s), Text());
}

TEST(RememberedLogin, APasswordInThePlainFileLeavesItAndMovesToTheKeychainOnlyWhenRememberedAndNew)
{
    const Keychain keychain;
    // The rows build on each other in one keychain. The first leaves nothing, the second moves its
    // password there, and the third finds that one and keeps it over the plain "out-of-date".
    const struct {
        bool isRecord;
        QString plain, recalled;
        Text kept;
    } cases[] = {
        {false, u"forgotten"_s, u"nobody/"_s, Text()},
        {true, u"open-sesame"_s, u"w01/open-sesame"_s, "open-sesame"},
        {true, u"out-of-date"_s, u"w01/open-sesame"_s, "open-sesame"},
    };
    for (const auto &[isRecord, plain, expected, kept] : cases) {
        leavePlainPassword(plain, isRecord);
        EXPECT_EQ(recalled(), expected);
        EXPECT_EQ(storedSecret(u"password"_s), kept) << plain.toStdString();
        EXPECT_TRUE(KeyValueObject(u"zeboformobile"_s).value(u"password"_s).isUndefined()) << plain.toStdString();
        EXPECT_THAT(filesHolding(plain.toUtf8()), IsEmpty());
    }
}

} // namespace
} // namespace zebo::test
