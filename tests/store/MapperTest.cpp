/*
 * Runs the record mapper against a real SQLite file and checks what it stores, reads back and
 * refuses. Records go in through `BaseDaoImpl` or the fixture's `storeRows`, and `columnOf` reads
 * the outcome with plain SQL, past the mapper. Both work on the connection held by the
 * `EntityManager` singleton, so a test that closes it or changes its state has to leave it usable
 * for the next. The tests create their tables themselves and expect to start without them. Later
 * tests damage or move the files, then cover composed queries and record files chosen by name.
 */
#include "platform/Files.h"
#include "record/entity/CodeBase.h"
#include "record/entity/CodeCache.h"
#include "record/vo/Table.h"
#include "store/StoreFixture.h"
#include "store/db/FilePathUtil.h"
#include "store/db/LocalDBUtil.h"
#include "store/mapper/SrcDataUtil.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace zebo::test {
namespace {

using amf::Value;

// The declared type does not settle the column type: `listOrder` is a `Text` kept in an INTEGER
// column, and the bool `yes` is kept as TEXT.
class Everything : public Record {
    RECORD(Everything, Record, Id{"id"})
    FIELD(Text, id)
    FIELD(Text, absent, "default")
    FIELD(Text, empty)
    FIELD(Text, text)
    FIELD(Text, listOrder)
    FIELD(QDateTime, date)
    FIELD(QDateTime, noDate)
    FIELD(bool, yes)
    FIELD(int, count)
    FIELD(double, weight)
    FIELD(Bytes, picture)
    FIELD(Bytes, emptyPicture)
};

// The id is numbered by the database, since the insert statement leaves `number` out. The field
// `guest` lives in the column `guest_name`.
class Ticket : public Record {
    RECORD(Ticket, Record, Id{"number", true}, TableName{"tickets"}, ColumnName{"guest", "guest_name"})
    FIELD(int, number)
    FIELD(Text, guest)
    FIELD(Text, hotelId, "0")
};

// Two indexes under one name, which the mapper refuses instead of merging them into one.
class TwiceIndexed : public Everything {
    RECORD(TwiceIndexed, Everything, Index{"index_1", "text"}, Index{"index_1", "count"})
};

// Has a field called `id` but no `Id{...}` annotation, and the name alone does not make it a key.
class Keyless : public Record {
    RECORD(Keyless, Record)
    FIELD(Text, id)
};

EntityManager &manager()
{
    return EntityManager::getInstance();
}

TEST(Mapper, ReadsBackEveryKindOfField)
{
    // Awkward values on purpose: `absent` is null against its default, `text` holds a quote,
    // characters outside the 16-bit range, a zero character and a question mark, and `listOrder`
    // exceeds a 32-bit int (3000000001 > 2147483647). The picture is given its length, 2, because
    // its first byte is zero. `noDate` is left out.
    const auto stored = fromValue<Ref<Everything>>(Value::object({
        {"id", "007"},
        {"absent", {}},
        {"empty", ""},
        {"text", u"it's 𩽾𩾌鱼\0?"_s},
        {"listOrder", "3000000001"},
        {"date", QDateTime::fromMSecsSinceEpoch(1'615'046'400'123)},
        {"yes", true},
        {"count", -4},
        {"weight", 0.1},
        {"picture", QByteArray("\0\xff", 2)},
        {"emptyPicture", QByteArray()},
    }));
    BaseDaoImpl dao;
    EXPECT_EQ(dao.get<Everything>("007"), nullptr);
    EXPECT_EQ(dao.save(*stored), 1);
    EXPECT_EQ(toValue(dao.get<Everything>("007")), toValue(stored));
    // A null id finds nothing; it is no error.
    EXPECT_EQ(dao.get<Everything>({}), nullptr);
    EXPECT_EQ(columnOf(u"SELECT type FROM pragma_table_info('Everything')"_s),
              "TEXT TEXT TEXT TEXT INTEGER DATETIME DATETIME TEXT INTEGER NUMERIC BLOB BLOB");
    // A free query returns plain objects under the names of the SELECT, so `next` needs no field:
    // -4 + 1 = -3.
    EXPECT_EQ(dao.find(u"SELECT date,count+1 as next FROM Everything WHERE date=?"_s, {stored->date()}),
              amf::Values{Value::object({{"date", stored->date()}, {"next", -3}})});

    // `save` inserts without looking for the row, so a second call meets the primary key.
    // `saveOrupdate` refuses this record too, though it accepts `Ticket`, whose id the database
    // numbers.
    EXPECT_THAT(errorOf([&] { dao.save(*stored); }), HasText("UNIQUE constraint failed"));
    EXPECT_EQ(errorOf([&] { dao.saveOrupdate(*stored); }), "can't distinguish  save or update ");
    // The null has to overwrite the stored text; an update that skipped null fields would leave
    // the old one and fail the comparison below.
    stored->set_text({});
    EXPECT_EQ(dao.update(*stored), 1);
    EXPECT_EQ(toValue(dao.findAll<Everything>()), Value::collection({toValue(stored)}));
    EXPECT_EQ(dao.del(*stored), 1);
    // Updating a deleted row changes 0 rows and throws nothing. With no rows left, `findAll`
    // returns no list at all, not an empty one.
    EXPECT_EQ(dao.update(*stored), 0);
    EXPECT_FALSE(dao.findAll<Everything>());
}

TEST(Mapper, ReadsManyRowsAndSharesWhatTheyRepeat)
{
    // More rows than the reader keeps different texts of one column, so that it also reads past what it keeps.
    constexpr int Rows = 600;
    // Null, empty and two real texts, taken in turn by `number % 4`, so this column repeats four
    // values while `empty` below gets 600 different ones.
    const std::array<Text, 4> units{Text(), Text(u""_s), Text(u"份"_s), Text(u"例"_s)};
    BaseDaoImpl dao;
    for (int number = 0; number < Rows; ++number) {
        auto row = make<Everything>();
        row->set_id(QString::number(number));
        row->set_text(units[number % 4]);
        row->set_empty(u"菜%1"_s.arg(number));
        row->set_listOrder(number % 2 ? Text(QString::number(number)) : Text());
        dao.save(*row);
    }

    // The loop takes `read[number]` for the row saved in that turn, so it counts on insertion
    // order; sorted by id as text, "10" would precede "2".
    const List<Everything> read = dao.findAll<Everything>().value();
    ASSERT_EQ(read.size(), Rows);
    for (int number = 0; number < Rows; ++number) {
        SCOPED_TRACE(number);
        const Everything &row = *read[number];
        EXPECT_EQ(row.text(), units[number % 4]);
        EXPECT_EQ(row.empty(), Text(u"菜%1"_s.arg(number)));
        EXPECT_EQ(row.listOrder(), number % 2 ? Text(QString::number(number)) : Text());
    }
    // Compares the buffers, not the characters. Rows 2 and 598 both leave remainder 2 and hold
    // "份", which must exist in memory once.
    EXPECT_TRUE(read[2]->text().orEmpty().isSharedWith(read[Rows - 2]->text().orEmpty()));
}

TEST(Mapper, CreatesTheTableAndItsIndexes)
{
    // Loading the class is enough to create its table and indexes; no row is needed. The query
    // skips entries without SQL because SQLite lists its automatic index for the text primary key
    // that way.
    manager().loadClass(CodeCache::staticType());
    EXPECT_EQ(columnOf(u"SELECT sql FROM sqlite_master WHERE sql is not null"_s),
              "CREATE TABLE CodeCache (id TEXT PRIMARY KEY ,hotelGroupId TEXT,hotelId TEXT,createUser TEXT,"
              "createDatetime DATETIME,modifyUser TEXT,modifyDatetime DATETIME,entityName TEXT,flexService TEXT,"
              "flexMethod TEXT) "
              "CREATE INDEX CodeCache_index_1 ON CodeCache(hotelGroupId,hotelId,modifyDatetime) "
              "CREATE INDEX CodeCache_index_2 ON CodeCache(hotelGroupId,hotelId,entityName)");
}

TEST(Mapper, FollowsTheAnnotations)
{
    BaseDaoImpl dao;
    const auto ticket = make<Ticket>();
    // The same object is stored twice. The first call inserts and writes the new number 1 back
    // into the ticket; the second finds that number and updates, so one row remains, with "Wang".
    for (const char *guest : {"Li", "Wang"}) {
        ticket->set_guest(guest);
        EXPECT_EQ(dao.saveOrupdate(*ticket), 1);
        EXPECT_EQ(ticket->number(), 1);
    }
    EXPECT_EQ(columnOf(u"SELECT guest_name FROM tickets"_s), "Wang");
    EXPECT_EQ(dao.get<Ticket>("1")->guest(), "Wang");
    // Columns go by their annotated names, parameters by the field names.
    EXPECT_EQ(manager().loadClass(Ticket::staticType()).table().insertSQL(),
              "INSERT INTO tickets (guest_name,hotelId ) VALUES (:guest,:hotelId)");

    EXPECT_EQ(errorOf([&] { dao.findAll<TwiceIndexed>(); }), "[class TwiceIndexed]索引名重复定义");
    EXPECT_THROW(dao.findAll<Keyless>(), Error);
}

TEST(Mapper, WidensAnOlderTableBeforeIndexingIt)
{
    BaseDaoImpl dao;
    // A table with two columns, no primary key and the id 'old' twice. An index over columns it
    // lacks would fail, so the missing ones must be added first.
    dao.bulkUpdate(u"CREATE TABLE CodeBase (id TEXT,code TEXT)"_s);
    dao.bulkUpdate(u"INSERT INTO CodeBase VALUES ('old','old'),('old','older')"_s);
    ASSERT_EQ(dao.find(u"SELECT * FROM CodeBase"_s)->size(), 2u);

    storeRows<CodeBase>({{{"code", "ten"}, {"listOrder", "10"}}, {{"code", "nine"}, {"listOrder", "9"}}});
    // The old rows have a null `listOrder`, which SQLite sorts first. Then 9 comes before 10, as
    // numbers; as text "10" would lead.
    EXPECT_EQ(columnOf(u"SELECT code FROM CodeBase ORDER BY listOrder,code"_s), "old older nine ten");
    EXPECT_EQ(columnOf(u"SELECT name FROM pragma_index_list('CodeBase')"_s), "CodeBase_index_1");
    EXPECT_EQ(dao.findAll<CodeBase>()->last()->listOrder(), "9") << "read by a statement of the narrow table";
    // With two rows for one id, `get` throws instead of picking one.
    EXPECT_EQ(errorOf([&] { dao.get<CodeBase>("old"); }), "reduplicate id ");
}

TEST(Mapper, MapsAgainAfterAFailureADropOrARollback)
{
    BaseDaoImpl dao;
    // Makes the connection refuse writes, so creating the table fails. That failure must not be
    // remembered as a finished mapping, or the `storeRows` below would write to a table that does
    // not exist.
    dao.bulkUpdate(u"PRAGMA query_only=1"_s);
    EXPECT_THROW(dao.findAll<CodeBase>(), DatabaseError);
    dao.bulkUpdate(u"PRAGMA query_only=0"_s);
    storeRows<CodeBase>({{}});

    // The type goes along with the SQL, and the next `storeRows` has to create the table again.
    dao.dropTable(u"drop table CodeBase"_s, &CodeBase::staticType());
    dao.begin();
    EXPECT_THROW(dao.begin(), DatabaseError);
    // Creates the table inside the transaction, so the rollback removes the table along with its
    // row. `findAll` must then notice this and map anew.
    storeRows<CodeBase>({{}});
    dao.rollback();
    EXPECT_FALSE(dao.findAll<CodeBase>());
}

TEST(Mapper, PreparesEachStatementOnce)
{
    // The engine asks the authoriser only while it prepares.
    int questions = 0;
    // Counts the question, then permits the action; the comma operator yields `SQLITE_OK`. Without
    // captures the lambda converts to the plain function pointer SQLite wants, and `auto...` takes
    // its four string arguments.
    const auto count = [](void *counter, int, auto...) { return ++*static_cast<int *>(counter), SQLITE_OK; };
    sqlite3_set_authorizer(manager().sqlConnection().database().getHandle(), count, &questions);
    // Saves and reads through new DAO objects each time, so the prepared statements have to
    // outlive a DAO. Returns the questions asked meanwhile and sets the counter back to 0.
    const auto work = [&](const Text &id) {
        storeRows<CodeBase>({{{"id", id}}});
        EXPECT_TRUE(BaseDaoImpl().get<CodeBase>(id));
        return std::exchange(questions, 0);
    };
    EXPECT_GT(work("a"), 0);
    EXPECT_EQ(work("b"), 0);
    // The connection holds a pointer to the local `questions`, so it has to be dropped before the
    // test returns.
    manager().setSqlConnection({});
}

TEST(Mapper, TellsOfADamagedFileAtEveryUseUntilItIsReplaced)
{
    storeRows<CodeBase>({{}});
    const QString path = EntityManager::DB_PATH();
    manager().replaceDamagedFile();
    EXPECT_FALSE(manager().takeSetAsideFile()) << "a whole file stays";
    // No database any more, and one whose table is gone.
    for (const int page : {1, firstPageOf(u"CodeBase"_s)}) {
        damagePage(page);
        const QByteArray damaged = Files::read(path);
        // The table that meets the damage, then one that would read well.
        EXPECT_EQ(errorOf([] { BaseDaoImpl().findAll<CodeBase>(); }), EntityManager::DamagedFileMessage);
        // `CodeCache` is refused as well: once damage is met, the whole file counts as damaged,
        // not just one table.
        EXPECT_EQ(errorOf([] { BaseDaoImpl().get<CodeCache>("none"); }), EntityManager::DamagedFileMessage);
        EXPECT_EQ(Files::read(path), damaged) << "no empty file in its place";

        manager().replaceDamagedFile();
        EXPECT_TRUE(manager().takeSetAsideFile());
        EXPECT_EQ(Files::read(path + u".damaged"_s), damaged) << "the one set aside last";
        EXPECT_FALSE(BaseDaoImpl().findAll<CodeBase>()) << "a new file, empty";
        // Gives the new file a `CodeBase` page for the next pass to damage.
        storeRows<CodeBase>({{}});
    }
}

TEST(Mapper, FindsDamageThatNoStatementMetYet)
{
    storeRows<CodeBase>({{}});
    manager().sqlConnection().checkWhole();
    damagePage(firstPageOf(u"CodeBase"_s));
    // Has to come before the check, since damage once met is reported at each later use.
    EXPECT_TRUE(BaseDaoImpl().get<CodeCache>("none") == nullptr) << "another table reads well";
    EXPECT_THROW(manager().sqlConnection().checkWhole(), DamagedDatabaseError);
}

TEST(Mapper, SetsAsideAFileWithItsJournalInPlaceOfTheLastOne)
{
    const QString path = FilePathUtil::getDBUrl(u"aside.db"_s);
    for (const QByteArray &content : {QByteArrayLiteral("first"), QByteArrayLiteral("second")}) {
        Files::write(path, content);
        Files::write(path + u"-journal"_s, content + " journal");
        // The second pass finds a set-aside pair already there and must replace both files.
        LocalDBUtil::setAside(path);
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + u"-journal"_s));
    EXPECT_EQ(Files::read(path + u".damaged"_s), "second");
    EXPECT_EQ(Files::read(path + u".damaged-journal"_s), "second journal");

    Files::write(path, "third");
    // This time there is no journal, so the one left from "second" must go. SQLite pairs a journal
    // with its database by name and could roll old pages into "third".
    LocalDBUtil::setAside(path);
    EXPECT_FALSE(QFile::exists(path + u".damaged-journal"_s)) << "no journal of another file beside it";
}

TEST(Mapper, AFileThatCannotBeSetAsideKeepsItsJournal)
{
    const QString path = FilePathUtil::getDBUrl(u"aside.db"_s);
    // One of the two files refuses to move in each pass. With the journal stuck, both stay. With
    // the database stuck, the journal has already left, which shows that the journal is moved
    // first.
    for (const QString &stuck : {path + u"-journal"_s, path}) {
        Files::write(path, "file");
        Files::write(path + u"-journal"_s, "journal");
        LocalDBUtil::setMoveOrRemove(
            [&](const QString &file, const QString &aside) { return file != stuck && QFile::rename(file, aside); });
        EXPECT_EQ(errorOf([&] { LocalDBUtil::setAside(path); }), LocalDBUtil::CannotSetAsideMessage);
        EXPECT_EQ(Files::read(path), "file") << "a new file would meet the journal";
        EXPECT_EQ(QFile::exists(path + u"-journal"_s), stuck != path) << stuck.toStdString();
    }
    // The replacement refers to the loop's `stuck`, which is gone by now, so it must not stay
    // installed.
    LocalDBUtil::setMoveOrRemove({});
}

TEST(Dao, RunsBuiltAndFreeStatements)
{
    storeRows<CodeBase>({{{"code", "a"}}, {{"code", "b_'"}}, {{"code", "c"}}, {{"code", "d"}}});
    BaseDaoImpl dao;
    // `unknown` matches no field and is passed over; the table name matches in any case.
    SQLHelper query("SELECT code,1 as unknown\n FROM CODEBASE WHERE hotelId=?");
    // Additions without text or values must leave the query as it is; an empty IN list would match
    // nothing.
    query.insertValue("9").appendSql({}).appendInSql(u" and id"_s, {}).appendOrSql(u" or id=?"_s, {});
    // Only the second list has "b_'", and it is missing from the result, so the or-group narrows
    // the query and does not widen it.
    query.appendInSql(u" and code"_s, {"a", "c", "d"}).appendOrSql(u" or code=?"_s, {"d", "b_'", "c", "a"});
    query.appendSql("order by code");
    EXPECT_EQ(codesOf(dao.findShWithClass<CodeBase>(query)), "a c d");
    EXPECT_EQ(dao.findShWithClass<CodeBase>(query)->first()->maxLen(), "30");

    query.setFirstResult(1);
    EXPECT_EQ(codesOf(dao.findShWithClass<CodeBase>(query)), "c d");
    query.setMaxResults(1);
    // A negative maximum leaves the earlier limit of 1 in force, giving "c".
    query.setMaxResults(-2);
    EXPECT_EQ(codesOf(dao.findShWithClass<CodeBase>(query)), "c");
    query.setNesting(true);
    // Counts the 3 matching rows, although the page set above holds one.
    EXPECT_EQ(dao.count(query.getCountSQL(), query.values()), 3);
    EXPECT_THROW(dao.findSh(query.clear()), DatabaseError);

    // Native SQL has its names turned from `code_base` and `hotel_id` into the mapped ones, while
    // the underscore inside the quoted text stays. SQLite reads "9" as text because no column has
    // that name.
    EXPECT_EQ(dao.findByNativeSQL(uR"(SELECT code FROM code_base WHERE code='b_''' and hotel_id="9")"_s),
              amf::Values{Value::object({{"code", "b_'"}})});
    EXPECT_EQ(dao.bulkUpdate(u"DELETE FROM CodeBase WHERE code>?"_s, {"b"}), 3);
    // `count` returns the value of the first column, not a number of rows. In the next call the
    // parameter has no value and is null, which equals nothing, hence 0.
    EXPECT_EQ(dao.count(u"SELECT 7 FROM CodeBase WHERE code=?"_s, {"a"}), 7);
    EXPECT_EQ(dao.count(u"SELECT 7 FROM CodeBase WHERE code=?"_s), 0) << "the last call's value is still bound";
}

TEST(NamedFileMapper, NumbersRecordsAndKeepsFilesApart)
{
    enterHotel();
    const auto ticket = make<Ticket>();
    // Numbers run per file, so both files start at 1. The name works with or without ".db".
    EXPECT_EQ(SrcDataUtil::save(*make<Ticket>(), u"first"_s), 1);
    EXPECT_EQ(SrcDataUtil::save(*make<Ticket>(), u"second.db"_s), 1);
    EXPECT_EQ(SrcDataUtil::save(*ticket, u"first"_s), 2);
    ticket->set_guest("Li");
    // The ticket already has number 2, so this is an update and the result is the 1 row changed,
    // not an id. Saving also replaced the default hotel "0" with the session's "9".
    EXPECT_EQ(SrcDataUtil::save(*ticket, u"first"_s), 1);
    EXPECT_EQ(ticket->hotelId(), "9");

    const QString sql = u"SELECT * FROM tickets WHERE number=?"_s;
    const Value expected = Value::collection({toValue(ticket)});
    EXPECT_EQ(toValue(SrcDataUtil::findNativeSQL<Ticket>(sql, FilePathUtil::getDBUrl(u"first.db"_s), {2})), expected);
    const PlainRows rows = SrcDataUtil::execNativeSQL<Ticket>(sql, u"first"_s, {2});
    // Column names of plain rows are found in any case.
    EXPECT_EQ(rows.value().at(0)[u"GUEST_NAME"], "Li");
    EXPECT_EQ(toValue(LocalEntityManager::getInstance().typeArray(rows, Ticket::staticType())), expected);

    // The second file holds just number 1, so ticket 2 is not found there and nothing is removed.
    EXPECT_EQ(SrcDataUtil::remove(*ticket, u"second.db"_s), 0);
    EXPECT_EQ(SrcDataUtil::remove(*ticket, u"first"_s), 1);
    EXPECT_EQ(LocalSQLConnection::getLocalEntityManagerAsync(u"first"_s).findAll(Ticket::staticType())->size(), 1);
}

} // namespace
} // namespace zebo::test
