/*
 * Checks the settings kept on the device and the database files behind them: storing and searching
 * items, clearing the secret store, choosing a server address, and taking over files from an older
 * folder. The tests use the public calls, then open the files with `columnOf` to see what was
 * really written. Several steps run twice, because a takeover, a reset or a new table must take
 * effect once and not again at the next start.
 */
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/SecretStore.h"
#include "record/entity/SysOption.h"
#include "record/vo/LocalStore.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/SettingsLookup.h"
#include "store/StoreFixture.h"
#include "store/db/FilePathUtil.h"
#include "store/db/LocalDBUtil.h"
#include "support/Keychain.h"

#include <QDir>

namespace zebo::test {
namespace {

using Settings = EncryptedLocalStoreUtil;

// Leaves out the entries SQLite makes for itself, whose names begin with "sqlite".
const QString SchemaNames = u"SELECT name FROM sqlite_master WHERE name not like 'sqlite%'"_s;

TEST(Settings, KeepOneRowPerKeyAndStayOffTheConsole)
{
    const ConsoleLines console;
    EXPECT_EQ(Settings::getItem("it's"), "");
    Settings::setItem("it's", "first");
    // The quote and bracket would end a statement put together as text, so the value has to be
    // bound.
    Settings::setItem("it's", "'); secret");
    // A null value is stored and comes back as null, whereas an unknown key gives "". A null key
    // stores nothing.
    Settings::setItem("item", {});
    Settings::setItem({}, "lost");
    EXPECT_EQ(Settings::getItem("it's"), "'); secret");
    EXPECT_EQ(Settings::getItem("item"), Text());
    EXPECT_EQ(Settings::getItem({}), "");
    EXPECT_THAT(console.lines.filter(u"secret"_s), testing::IsEmpty());

    EXPECT_EQ(Settings::getItemList("ite")->size(), 1);
    // An empty search text also finds the item whose value is null.
    EXPECT_EQ(Settings::getItemListByValue("")->size(), 2);
    EXPECT_FALSE(Settings::getItemListByValue("first"));

    SQLConnection file(Folders::storage() + u"/db/LocalStore.db"_s);
    // Replacing a value kept the row and its id 1, and the call without a key used up no id.
    EXPECT_EQ(columnOf(u"SELECT id||key FROM LocalStore"_s, file), "1it's 2item");
}

TEST(Settings, ResetEmptiesTheSecretStoreOncePerText)
{
    const Keychain keychain;
    // The first reset with "2" clears the password. The second, with the same text, must leave the
    // one stored meanwhile.
    for (const Text &left : {Text(), Text("sesame")}) {
        SecretStore::setItem(SecretStore::LoginPassword, u"sesame"_s);
        Settings::reset(u"2"_s);
        EXPECT_EQ(storedSecret(SecretStore::LoginPassword), left);
    }
}

TEST(Settings, AnAddressIsTheDevicesElseTheHotelsElseLocal)
{
    enterHotel();
    storeRows<SysOption>({
        {{"catalog", "interface"}, {"item", "pos_url"}, {"setValue", "hotel"}, {"isHalt", "T"}},
        {{"catalog", "interface"}, {"item", "fserver_print"}, {"setValue", ""}},
    });
    // An empty device setting counts as none, so the hotel's value is taken; a single blank
    // further down does count as an address.
    Settings::setItem(SettingsLookup::POS_URL, "");
    EXPECT_EQ(SettingsLookup::getUrlFromLocalDB(SettingsLookup::POS_URL), "hotel");
    EXPECT_EQ(SettingsLookup::getUrlFromLocalDB(SettingsLookup::SYS_PRINT_SERVER), "127.0.0.1");
    Settings::setItem(SettingsLookup::POS_URL, " ");
    EXPECT_EQ(SettingsLookup::getUrlFromLocalDB(SettingsLookup::POS_URL), " ");
}

TEST(DatabaseFiles, AreTakenOverOnceButNeverTheCodeTables)
{
    const QDir oldFolder(Folders::installation() + u"/../db"_s);
    oldFolder.mkpath(u"."_s);
    for (const QString &name : {u"LocalStore.db"_s, u"ServerUrl.db"_s, u"Morvane.db"_s}) {
        // The connection closes at the end of each turn, so the file is complete before it is
        // taken over.
        SQLConnection old(oldFolder.filePath(name));
        old.execute(u"CREATE TABLE LocalStore AS SELECT 1 as id,'pos_url' as key,'old' as value"_s);
    }
    EXPECT_EQ(Settings::getItem("pos_url"), "old");
    EXPECT_EQ(columnOf(SchemaNames, *LocalDBUtil::getServerUrlDBConnection()), "LocalStore") << "used as found";
    // The default connection is that of the code tables, and it shows no table from the old
    // folder.
    EXPECT_EQ(columnOf(SchemaNames), "");

    // Changes the old file after the takeover; the table is still found, so the old file is not
    // consulted again.
    SQLConnection(oldFolder.filePath(u"ServerUrl.db"_s)).execute(u"DROP TABLE LocalStore"_s);
    EXPECT_EQ(columnOf(SchemaNames, *LocalDBUtil::getServerUrlDBConnection()), "LocalStore");
}

TEST(DatabaseFiles, TheAddressListIsMadeOnceAndIsNoneWhenItCannotBeWritten)
{
    // The second turn meets the finished table and index and must not trip over them.
    for (int start = 0; start < 2; ++start)
        EXPECT_EQ(columnOf(SchemaNames, *LocalDBUtil::getServerUrlDBConnection()), "server_url SERVER_URL_CODE");

    const QString path = FilePathUtil::getDBUrl(u"ServerUrl.db"_s);
    Files::write(path, QByteArray(4096, 'x'));
    const ConsoleLines console;
    EXPECT_EQ(LocalDBUtil::getServerUrlDBConnection(), nullptr);
    EXPECT_THAT(console.lines, testing::ElementsAre(HasText(path), "database ServerUrl has write permission:false"));

    QFile::remove(path);
    // A folder in the file's place makes opening fail, where the file of x's above failed for its
    // content.
    QDir().mkpath(path);
    // Takes the console over from `console`, which still exists but receives no further lines.
    const ConsoleLines unopened;
    EXPECT_EQ(LocalDBUtil::getServerUrlDBConnection(), nullptr) << "a file that cannot be opened stops no login";
    EXPECT_THAT(unopened.lines, testing::ElementsAre(HasText(path), "database ServerUrl has write permission:false"));
}

} // namespace
} // namespace zebo::test
