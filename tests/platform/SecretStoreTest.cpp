#include "platform/SecretStore.h"

#include "support/Keychain.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

using testing::IsEmpty;

TEST(SecretStore, KeepsASecretInTheKeychainAndInNoPlainFile)
{
    const Keychain keychain;
    EXPECT_EQ(storedSecret(u"password"_s), Text());

    SecretStore::setItem(u"password"_s, u"first"_s);
    SecretStore::setItem(u"password"_s, u"芝麻 open-sesame"_s);
    EXPECT_EQ(storedSecret(u"password"_s), "芝麻 open-sesame");
    EXPECT_THAT(filesHolding("open-sesame"), IsEmpty());

    qputenv("XDG_DATA_HOME", qgetenv("HOME") + "/another-storage");
    EXPECT_EQ(storedSecret(u"password"_s), Text());
    qunsetenv("XDG_DATA_HOME");

    SecretStore::removeItem(u"password"_s);
    EXPECT_EQ(storedSecret(u"password"_s), Text());
}

TEST(SecretStore, KeepsNothingWithoutAKeychain)
{
    SecretStore::setItem(u"password"_s, u"open-sesame"_s);
    EXPECT_EQ(storedSecret(u"password"_s), Text());
    EXPECT_THAT(filesHolding("open-sesame"), IsEmpty());
}

} // namespace
} // namespace zebo::test
