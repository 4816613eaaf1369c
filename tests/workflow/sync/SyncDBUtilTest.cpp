/*
 * Runs the download of the code tables against a local HTTP server and a real SQLite file, and
 * judges it by the events, the stored rows and the stored versions. A test fills the map of tables
 * through offer(), and answer() serves first the list of versions, then the blocks. run() writes
 * the events and the names of the tables asked for into one log, so a text such as "start
 * PosPluAll 1/1 success" shows the whole course. The clock is manual, and a pause of the sync ends
 * when run() moves it. InterruptedSync breaks a download in several ways and expects the earlier
 * menu to be intact.
 */
#include "workflow/sync/SyncDBUtil.h"

#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "platform/Files.h"
#include "record/RpcClassAliasUtil.h"
#include "record/entity/CodeBase.h"
#include "record/entity/CodeCache.h"
#include "record/entity/CodeTransaction.h"
#include "record/entity/PosPccodeNote.h"
#include "record/entity/PosPluAll.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/Service.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/PosIpUtil.h"
#include "store/StoreFixture.h"
#include "store/db/LocalDBUtil.h"
#include "support/HttpServer.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/sync/CodeTables.h"

#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

namespace zebo::test {
namespace {

using amf::Value;
using Settings = EncryptedLocalStoreUtil;

const QDateTime Today(QDate(2021, 3, 7), QTime(0, 0));

QByteArray blockOf(amf::Values records)
{
    // Encoded as one collection and packed with zlib, the form in which the server sends a table.
    return amf::deflate(amf::encode(Value::collection(std::move(records))), amf::Framing::Zlib);
}

/// A block of the session's hotel with a row for each code.
template <class T>
QByteArray blockOfCodes(const QStringList &codes)
{
    amf::Values records;
    for (const QString &code : codes)
        records.push_back(toValue(row<T>({{"code", code}, {"hotelId", UserManager::getHotelId()}})));
    return blockOf(records);
}

QString menu()
{
    return codesOf(PosIpUtil::getPosPluAllByCodeInit({}));
}

/// The local version records as "table@time", the time in milliseconds after midnight.
QString versions()
{
    QStringList found;
    // The last part of the entity name and the offset from Today are enough; sorting makes the
    // text independent of the row order.
    for (const Ref<CodeCache> &version : orEmpty(BaseDaoImpl().findAll<CodeCache>()))
        found.append(u"%1@%2"_s.arg(version->entityName().orEmpty().section(u'.', -1))
                         .arg(Today.msecsTo(version->modifyDatetime())));
    found.sort();
    return found.join(u' ');
}

/// The terminal in hotel 9, against a server that offers what the test puts into `tables`.
class Sync : public testing::Test {
protected:
    struct Offer {
        Ref<CodeCache> version;
        Bytes block; ///< Without one the download fails.
    };

    Sync()
    {
        RpcClassAliasUtil::init();
        enterHotel();
        UserManager::setBizDate(Today);
        // Static and set by one of the tests, so it has to be reset here.
        Service::session_invalid = false;
        RemoteConn::endpoint = server.url(u"/pos/messagebroker/amf"_s);
        server.handler = [this](const HttpExchange &exchange) { answer(exchange); };
    }

    /// Offers a table to the session's hotel, last changed that many milliseconds after midnight.
    void offer(const QString &table, int changed, Bytes block)
    {
        const Text hotelId = UserManager::getHotelId();
        const auto version = row<CodeCache>({{"id", hotelId.orEmpty() + table},
                                             {"hotelId", hotelId},
                                             {"entityName", u"com.morvane.entity."_s + table},
                                             {"modifyDatetime", Today.addMSecs(changed)}});
        tables[table] = {version, std::move(block)};
    }

    void offerDishes(int changed, const QStringList &codes)
    {
        offer(u"PosPluAll"_s, changed, blockOfCodes<PosPluAll>(codes));
    }

    void switchServers(bool fromTraining);

    /// Runs to the end, or until the process ends in a pause; answers the downloads and events in their order.
    QString run(int pausesToLive = 100)
    {
        m_log.clear();
        // Leaving the function destroys the sync, which stands in for the end of the process. With
        // one pause to live, the run gets through the pause before the first download and stops at
        // the next one.
        SyncDBUtil sync;
        const auto log = [&](auto signal, const char *name) {
            listen(&sync, signal, &sync, [&, name] {
                m_log.append(name ? name : u"%1/%2"_s.arg(sync.currentSyncCount()).arg(sync.totalSyncCount()));
            });
        };
        log(&SyncDBUtil::syncStart, "start");
        log(&SyncDBUtil::syncProcess, nullptr);
        log(&SyncDBUtil::syncSuccess, "success");
        log(&SyncDBUtil::syncError, "error");
        sync.run();
        // The network has to be quiet before the clock is asked: a reply still on its way would
        // not yet have started the next pause.
        while (waitForQuietNetwork() && clock.nextDue() && pausesToLive-- > 0) {
            EXPECT_EQ(clock.nextDue(), 200ms);
            clock.advance(200ms);
        }
        replacedDamagedFile = sync.replacedDamagedFile();
        return m_log.join(u' ');
    }

    ManualClock clock;
    HttpServer server;
    // Sorted by name, so CodeBase is listed before PosPluAll whatever the order of the offers; the
    // expected logs rely on that.
    QMap<QString, Offer> tables;
    bool replacedDamagedFile = false; ///< Of the last run.
    /// Runs when the server is asked for a table.
    std::function<void()> onDownload;

private:
    void answer(const HttpExchange &exchange)
    {
        const RemotingMessage call = exchange.call().message;
        if (call.operation == u"findAllCodeCaches") {
            List<CodeCache> versions;
            for (const Offer &table : std::as_const(tables))
                versions.append(table.version);
            return exchange.replyResult(toValue(versions));
        }
        EXPECT_TRUE(call.body.at(0).isNull());
        if (onDownload)
            onDownload();
        // Logged before the reply, so a name precedes the progress event that its block causes.
        m_log.append(call.body.at(1).toText().orEmpty().section(u'.', -1));
        // Three answers: the block, a null for an empty one, and status 500 where there is none.
        if (const Bytes block = tables[m_log.last()].block)
            exchange.replyResult(block->isEmpty() ? Value() : Value(*block));
        else
            exchange.reply({}, 500);
    }

    QStringList m_log;
};

TEST_F(Sync, DownloadsWhatIsMissingOrNewer)
{
    EXPECT_EQ(run(), "success");

    offer(u"CodeBase"_s, 5, blockOfCodes<CodeBase>({"a", "b"}));
    // This table counts towards the total but is not one that gets downloaded; a request for it
    // would fail with 500.
    offer(u"PosMaster"_s, 5, {});
    offerDishes(5, {"duck"});
    EXPECT_EQ(run(), "start CodeBase 1/3 2/3 PosPluAll 3/3 success");
    EXPECT_EQ(menu(), "duck");
    EXPECT_EQ(run(), "start 1/3 2/3 3/3 success");

    storeRows<CodeBase>({{{"code", "foreign"}, {"hotelId", "8"}}});
    // A newer but empty table removes the hotel's a and b and leaves the row of hotel 8; the
    // dishes at 4 are older than the stored 5 and are not fetched.
    offer(u"CodeBase"_s, 6, QByteArray());
    offerDishes(4, {"older"});
    EXPECT_EQ(run(), "start CodeBase 1/3 2/3 3/3 success");
    EXPECT_EQ(codesOf(BaseDaoImpl().findAll<CodeBase>()), "foreign");
    EXPECT_EQ(run(), "start 1/3 2/3 3/3 success");

    Service::session_invalid = true;
    EXPECT_EQ(run(), "error");
}

TEST_F(Sync, StoresACapturedBlockAndTheLastOfTwoEqualIds)
{
    server.handler = {};
    SyncDBUtil sync;
    sync.run();
    offerDishes(1, {});
    server.next().replyResult(Value::array({toValue(tables.first().version)}));
    ASSERT_TRUE(waitForQuietNetwork());
    clock.advance(200ms);
    server.next().replyCapture(u"code-table.reply.amf"_s);
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(columnOf(u"SELECT id FROM PosPluAll ORDER BY listOrder"_s), "500 501 502");

    const auto dish = [](const char *id, const char *code) {
        return toValue(row<PosPluAll>({{"id", id}, {"code", code}}));
    };
    // The null entry is passed over, and of the two rows with id 2 the later one stays. The
    // captured rows are gone: a block replaces what was stored.
    CodeTables::apply({&PosPluAll::staticType(), tables.first().version},
                      blockOf({dish("2", "first"), dish("1", "other"), {}, dish("2", "second")}));
    EXPECT_EQ(codesOf(BaseDaoImpl().findAll<PosPluAll>()), "second other");
}

TEST_F(Sync, StoresRowsAsTheyReadWhateverMembersTheyHave)
{
    const QString dish = u"com.morvane.entity.PosPluAll"_s;
    const amf::Values rows{
        Value::object({{"id", 1}, {"isSellOff", "T"}, {"price", 2.5}, {"createDatetime", Today}}, dish),
        Value::object({{"id", 3000000001.0}, {"isSellOff", {}}, {"price", ""}, {"createDatetime", {}}}, dish),
        Value::object({{"unknown", 1}, {"id", "3"}, {"itemClear", true}}, dish),
    };
    offer(u"PosPluAll"_s, 1, blockOf(rows));
    run();
    // Reading the same records with fromValue() is the yardstick, so storing a block must treat
    // numbers given as text, an id beyond signed 32 bits, blanks and missing members just as that
    // does.
    EXPECT_EQ(toValue(BaseDaoImpl().findAll<PosPluAll>()), toValue(fromValue<List<PosPluAll>>(Value::array(rows))));
}

TEST_F(Sync, StoresEveryMenuWhateverItsDates)
{
    const auto note = [](const char *code, const QDateTime &from, const QDateTime &to) {
        return toValue(row<PosPccodeNote>({{"noteCode", code}, {"effectiveDate", from}, {"expiryDate", to}}));
    };
    // The text and the CodeBase record are skipped. In a block of dishes, by contrast, a record of
    // another class fails the run.
    offer(u"PosPccodeNote"_s, 1,
          blockOf({note("always", {}, {}), note("ended", {}, Today.addDays(-1)), note("soon", Today.addDays(1), {}),
                   "no record", toValue(row<CodeBase>({}))}));
    run();
    EXPECT_EQ(columnOf(u"SELECT noteCode FROM PosPccodeNote"_s), "always ended soon");
}

TEST_F(Sync, MenusThatAnEarlierProgramStoredComeWholeOnce)
{
    offer(u"PosPccodeNote"_s, 1, blockOf({toValue(row<PosPccodeNote>({{"noteCode", "today's"}}))}));
    EXPECT_EQ(run(), "start PosPccodeNote 1/1 success");
    EXPECT_EQ(run(), "start 1/1 success");

    Settings::setItem(Settings::MENUS_KEPT_WHOLE, ""); // as an earlier program left the device
    // The version stays as it was, so nothing but the cleared setting can cause this download.
    tables[u"PosPccodeNote"_s].block = blockOf(
        {toValue(row<PosPccodeNote>({{"noteCode", "today's"}})), toValue(row<PosPccodeNote>({{"noteCode", "soon"}}))});
    EXPECT_EQ(run(), "start PosPccodeNote 1/1 success") << "the same version, downloaded again";
    EXPECT_EQ(columnOf(u"SELECT noteCode FROM PosPccodeNote"_s), "today's soon");
    EXPECT_EQ(run(), "start 1/1 success");
}

TEST_F(Sync, EachHotelGetsItsMenuBack)
{
    for (const char *hotel : {"9", "8", "9"}) {
        enterHotel(hotel);
        // The version time is 1 in each round. The third round still downloads, because the
        // version kept from the first no longer counts once hotel 8 has taken the device.
        offerDishes(1, {hotel});
        EXPECT_EQ(run(), "start PosPluAll 1/1 success");
        EXPECT_EQ(menu(), hotel);
    }
}

TEST_F(Sync, ARebuildDownloadsEachTableOnce)
{
    offer(u"CodeBase"_s, 1, blockOfCodes<CodeBase>({"a"}));
    offerDishes(1, {"duck"});
    run();
    SyncDBUtil::requestRebuild();
    // Makes the rebuild break at its second table. The flag stays true, so the next run begins
    // afresh and fetches CodeBase again.
    tables[u"PosPluAll"_s].block = {};
    EXPECT_EQ(run(), "start CodeBase 1/2 PosPluAll error");
    EXPECT_EQ(versions(), "CodeBase@1") << "what the broken run downloaded, and nothing from before it";
    EXPECT_EQ(Settings::getItem(Settings::DB_BUILD_FLAG), "true");

    offerDishes(1, {"duck"});
    EXPECT_EQ(run(), "start CodeBase 1/2 PosPluAll 2/2 success");
    EXPECT_EQ(Settings::getItem(Settings::DB_BUILD_FLAG), "false");
    EXPECT_EQ(versions(), "CodeBase@1 PosPluAll@1");
    EXPECT_EQ(run(), "start 1/2 2/2 success");
}

TEST_F(Sync, ASwitchOfServersDownloadsEachTableOnceAndABrokenOneKeepsOnlyTheNewServersVersions)
{
    LoadConfig::isTrain = true;
    offer(u"CodeBase"_s, 9, blockOfCodes<CodeBase>({"training"}));
    offerDishes(9, {"training"});
    run();

    LoadConfig::isTrain = false;
    // The live server's versions are older than the stored ones, so a comparison of times alone
    // would skip both tables.
    offer(u"CodeBase"_s, 1, blockOfCodes<CodeBase>({"live"}));
    offer(u"PosPluAll"_s, 1, {});
    EXPECT_EQ(run(), "start CodeBase 1/2 PosPluAll error");
    EXPECT_EQ(versions(), "CodeBase@1");

    offerDishes(1, {"live"});
    // Unlike after a broken rebuild, CodeBase is not fetched again: its stored version came from
    // the live server.
    EXPECT_EQ(run(), "start 1/2 PosPluAll 2/2 success");
    EXPECT_EQ(menu(), "live");
    EXPECT_EQ(run(), "start 1/2 2/2 success");
}

/// A run on one server, then a whole one on the other, which offers its menu at an older version.
void Sync::switchServers(bool fromTraining)
{
    // The first run meets a new device; each ends after that many pauses, the last not before its end.
    for (const int pausesOnTheFirst : {1, 1, 100}) {
        LoadConfig::isTrain = fromTraining;
        offerDishes(9, {"first"});
        // After one pause the menu is stored although the run was cut short, so the switch that
        // follows must be noticed without a finished run before it.
        run(pausesOnTheFirst);
        ASSERT_EQ(menu(), "first");

        LoadConfig::isTrain = !fromTraining;
        offerDishes(1, {"second"});
        run();
        EXPECT_EQ(menu(), "second");
        EXPECT_EQ(Settings::getItem(Settings::LAST_IS_TRAIN), fromTraining ? "false" : "true");
    }
}

TEST_F(Sync, TheTrainingMenuNeverSurvivesIntoLiveService)
{
    switchServers(true);
}

TEST_F(Sync, TheLiveMenuNeverSurvivesIntoTraining)
{
    switchServers(false);
}

TEST_F(Sync, ADamagedFileIsSetAsideAndEveryTableDownloadedAgain)
{
    offer(u"CodeBase"_s, 1, blockOfCodes<CodeBase>({"a"}));
    offerDishes(1, {"duck"});
    EXPECT_EQ(run(), "start CodeBase 1/2 PosPluAll 2/2 success");
    EXPECT_FALSE(replacedDamagedFile);

    // The header, which every statement meets; the dishes, which a run with current versions would never read.
    for (const int page : {1, firstPageOf(u"PosPluAll"_s)}) {
        damagePage(page);
        // The repair is no error to the user: no alert is raised, and the old file stays under
        // another name.
        const UncaughtErrors alerts;
        EXPECT_EQ(run(), "start CodeBase 1/2 PosPluAll 2/2 success") << page;
        EXPECT_TRUE(replacedDamagedFile);
        EXPECT_THAT(alerts.messages, testing::IsEmpty());
        EXPECT_EQ(menu(), "duck");
        EXPECT_EQ(Settings::getItem(Settings::DB_BUILD_FLAG), "false");
        EXPECT_TRUE(QFileInfo::exists(EntityManager::DB_PATH() + u".damaged"_s));

        // The replacement is reported once; a second run has nothing to tell.
        EXPECT_EQ(run(), "start 1/2 2/2 success");
        EXPECT_FALSE(replacedDamagedFile);
    }
}

TEST_F(Sync, DamageMetInTheRunStartsItOverOnceAndIsToldByTheNextRunThatSucceeds)
{
    offerDishes(1, {"duck"});
    run();
    int damages = 1;
    onDownload = [&] {
        // Damage comes after the version check, when the run is already under way, so the run has
        // to start over, hence the second start in the log.
        if (damages-- > 0)
            damagePage(1);
    };
    offerDishes(2, {"goose"});
    EXPECT_EQ(run(), "start PosPluAll start PosPluAll 1/1 success");
    EXPECT_TRUE(replacedDamagedFile);
    EXPECT_EQ(menu(), "goose");
    EXPECT_TRUE(Files::read(EntityManager::DB_PATH() + u".damaged"_s).startsWith("xxxx")) << "not the new file";

    // Damage in the restarted run too. A run starts over just once, so this one ends in an error
    // and the next reports the replacement.
    damages = 2;
    offerDishes(3, {"duck"});
    const UncaughtErrors alerts;
    EXPECT_EQ(run(), "start PosPluAll start PosPluAll error");
    EXPECT_THAT(alerts.messages, testing::ElementsAre(EntityManager::DamagedFileMessage));

    EXPECT_EQ(run(), "start PosPluAll 1/1 success");
    EXPECT_TRUE(replacedDamagedFile);
    EXPECT_EQ(menu(), "duck");
}

TEST_F(Sync, ADamagedFileThatCannotBeMovedIsRemoved)
{
    offerDishes(1, {"duck"});
    run();
    damagePage(1);
    ASSERT_TRUE(QDir().mkpath(EntityManager::DB_PATH() + u".damaged/kept"_s)); // in the way of the move
    EXPECT_EQ(run(), "start PosPluAll 1/1 success");
    EXPECT_TRUE(replacedDamagedFile);
    EXPECT_EQ(menu(), "duck");
}

TEST_F(Sync, ADamagedFileThatCannotBeSetAsideIsTold)
{
    offerDishes(1, {"duck"});
    run();
    // Stands for a file that can be neither moved nor removed. It stays in force across runs and
    // must be taken back before recovery is possible.
    LocalDBUtil::setMoveOrRemove([](const QString &, const QString &) { return false; });
    bool damages = true;
    onDownload = [&] {
        if (std::exchange(damages, false))
            damagePage(1);
    };
    offerDishes(2, {"goose"});
    // Met in the middle of a block, and then by the check at the start of the next run.
    for (const char *const told : {"start PosPluAll error", "error"}) {
        const UncaughtErrors alerts;
        EXPECT_EQ(run(), told);
        EXPECT_THAT(alerts.messages, testing::ElementsAre(LocalDBUtil::CannotSetAsideMessage));
    }

    LocalDBUtil::setMoveOrRemove({});
    EXPECT_EQ(run(), "start PosPluAll 1/1 success");
    EXPECT_TRUE(replacedDamagedFile);
    EXPECT_EQ(menu(), "goose");
}

TEST_F(Sync, ANewFileIsToldAsDownloadedOnlyOnceTablesAreInIt)
{
    offerDishes(1, {"duck"});
    run();
    damagePage(1);
    const auto offered = std::exchange(tables, {});
    // The new file is still empty, so the replacement is not reported yet; the news is kept for
    // the run that fills it.
    EXPECT_EQ(run(), "success");
    EXPECT_FALSE(replacedDamagedFile);

    tables = offered;
    EXPECT_EQ(run(), "start PosPluAll 1/1 success");
    EXPECT_TRUE(replacedDamagedFile);
    EXPECT_EQ(menu(), "duck");
}

TEST_F(Sync, RefreshesTransactionCodesOnlyWhenOlder)
{
    server.handler = {};
    storeRows<CodeTransaction>({{{"code", "old"}}, {{"code", "foreign"}, {"hotelId", "8"}}});
    offer(u"CodeTransaction"_s, 1, {});
    SyncDBUtil sync;
    sync.asyncCodeTransaction("9");
    server.next().replyResult(toValue(tables.first().version));
    // No version is stored yet, so the codes are fetched; they replace old and leave hotel 8's
    // row.
    server.next().replyResult(Value::array({toValue(row<CodeTransaction>({{"code", "new"}}))}));
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(codesOf(BaseDaoImpl().findAll<CodeTransaction>()), "foreign new");

    sync.asyncCodeTransaction("9");
    // Now the versions are equal, so the third request is the last.
    server.next().replyResult(toValue(tables.first().version));
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(server.requests.size(), 3u);
}

/// The terminal holds a menu of one dish, and the server offers a long new one.
class InterruptedSync : public Sync {
protected:
    static constexpr int NewDishes = 2000;

    InterruptedSync()
    {
        offerDishes(1, {"earlier"});
        run();
        offerDishes(2, QStringList(NewDishes, u"later"_s));
    }

    void expectNothingLostAndRecovery()
    {
        // The old version must survive together with the old menu. If the new version were stored
        // without its rows, the next run would take the menu for current and skip it.
        EXPECT_EQ(menu(), "earlier");
        EXPECT_EQ(BaseDaoImpl().get<CodeCache>("9PosPluAll")->modifyDatetime(), Today.addMSecs(1));
        EXPECT_EQ(columnOf(u"PRAGMA integrity_check"_s), "ok");
        EXPECT_EQ(run(), "start PosPluAll 1/1 success");
        EXPECT_EQ(columnOf(u"SELECT count(*) FROM PosPluAll"_s), QString::number(NewDishes));
    }

    BaseDaoImpl dao;
};

TEST_F(InterruptedSync, ByAFailedDownloadOrACorruptBlock)
{
    Bytes &block = tables.first().block;
    const QByteArray whole = *block;
    // In turn: no block, a cut zlib stream, a sound stream around cut data, a value that is no
    // list, and a good dish followed by a record of another class.
    const Bytes cases[] = {
        {},
        whole.chopped(10),
        amf::deflate(amf::inflate(whole, amf::Framing::Zlib).chopped(10), amf::Framing::Zlib),
        amf::deflate(amf::encode("no list"), amf::Framing::Zlib),
        blockOf({toValue(row<PosPluAll>({})), toValue(row<CodeBase>({}))}),
    };
    for (const Bytes &bad : cases) {
        block = bad;
        EXPECT_EQ(run(), "start PosPluAll error");
    }
    block = whole;
    expectNothingLostAndRecovery();
}

TEST_F(InterruptedSync, ByItsLastStatementFailing)
{
    // The version record is written last, so the trigger fires when the 2000 new dishes are
    // already in and must be rolled back.
    dao.bulkUpdate(u"CREATE TRIGGER refuse BEFORE INSERT ON CodeCache BEGIN SELECT RAISE(ABORT,'no'); END"_s);
    EXPECT_EQ(run(), "start PosPluAll error");
    dao.bulkUpdate(u"DROP TRIGGER refuse"_s);
    expectNothingLostAndRecovery();
}

TEST_F(InterruptedSync, ByAFullDisk)
{
    const ConsoleLines console;
    // Once the engine finds no room for a row, once the system refuses the write at the commit.
    dao.bulkUpdate(u"PRAGMA max_page_count=20"_s);
    EXPECT_EQ(run(), "start PosPluAll error");
    // The page limit belongs to the connection; a new connection is free of it.
    EntityManager::getInstance().setSqlConnection({});

    // Unhandled, this signal would end the process at the first write beyond the limit; ignored,
    // the write just fails, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{64 << 10, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const QString outcome = run();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(outcome, "start PosPluAll error");

    EXPECT_EQ(console.lines.filter(EntityManager::DB_PATH()).size(), 2);
    expectNothingLostAndRecovery();
}

TEST_F(InterruptedSync, ByTheProcessBeingKilled)
{
    const auto dieInTheMiddle = [this] {
        dao.bulkUpdate(u"PRAGMA cache_size=1"_s); // So that the new rows reach the file before the commit.
        // A lambda without captures converts to the plain function pointer that SQLite wants. It
        // is called for each inserted row and ends the process at row 1000 of 2000.
        const auto killAtHalf = [](void *, int, const char *, const char *, sqlite3_int64 rowId) {
            if (rowId == NewDishes / 2)
                std::raise(SIGKILL);
        };
        sqlite3_update_hook(EntityManager::getInstance().sqlConnection().database().getHandle(), killAtHalf, nullptr);
        CodeTables::apply(CodeTables::downloadFor(tables.first().version).value(), *tables.first().block);
    };
    // The death test forks, and an SQLite connection must not be carried into the child.
    EntityManager::getInstance().setSqlConnection({});
    const qint64 sizeBefore = QFileInfo(EntityManager::DB_PATH()).size();
    ASSERT_EXIT(dieInTheMiddle(), testing::KilledBySignal(SIGKILL), "");
    // Growth proves that uncommitted rows had reached the file, so the next opening really has to
    // roll them back.
    EXPECT_GT(QFileInfo(EntityManager::DB_PATH()).size(), sizeBefore);
    expectNothingLostAndRecovery();
}

} // namespace
} // namespace zebo::test
