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
    QString password;
    const Text username = RememberedLogin::recall([&](const QString &found) { password = found; });
    storedSecret(u"password"_s);
    return username.valueOr(u"nobody"_s) + u'/' + password;
}

void leavePlainPassword(const QString &password)
{
    KeyValueObject object(u"zeboformobile"_s);
    object.setValue(u"username"_s, u"w01"_s);
    object.setValue(u"isRecord"_s, true);
    object.setValue(u"password"_s, password);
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

TEST(RememberedLogin, APasswordInThePlainFileMovesToTheKeychainUnlessThatHasOne)
{
    const Keychain keychain;
    leavePlainPassword(u"open-sesame"_s);
    EXPECT_EQ(recalled(), "w01/open-sesame");
    EXPECT_THAT(filesHolding("open-sesame"), IsEmpty());

    leavePlainPassword(u"out-of-date"_s);
    EXPECT_EQ(recalled(), "w01/open-sesame");
    EXPECT_THAT(filesHolding("out-of-date"), IsEmpty());
}

} // namespace
} // namespace zebo::test
