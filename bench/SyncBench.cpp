#include "amf/Compression.h"
#include "bench/Dishes.h"
#include "bench/Figure.h"
#include "record/entity/CodeCache.h"
#include "record/entity/PosPluAll.h"
#include "store/dao/BaseDaoImpl.h"
#include "store/db/FilePathUtil.h"
#include "store/mapper/EntityManager.h"
#include "workflow/sync/CodeTables.h"

#include <QFile>

#include <sqlite3.h>

namespace zebo::bench {

namespace {

/// A menu in a code-table file of its own, stored as the synchronisation stores it.
class StoredMenu {
public:
    explicit StoredMenu(int dishCount)
        : block(blockOfDishes(dishCount))
        , path(FilePathUtil::getDBUrl(u"menu-%1.db"_s.arg(dishCount)))
    {
        open();
        apply();
    }

    ~StoredMenu()
    {
        EntityManager::getInstance().setSqlConnection({});
        QFile::remove(path);
    }

    void open() const { EntityManager::getInstance().setSqlConnection(std::make_unique<SQLConnection>(path)); }

    /// Includes dropping the menu that the last call stored.
    void apply() const
    {
        const auto version = make<CodeCache>();
        version->set_id("1");
        version->set_entityName(CodeTables::entityNameOf(PosPluAll::staticType()));
        CodeTables::apply(CodeTables::downloadFor(version).value(), block);
    }

    void read() const { benchmark::DoNotOptimize(BaseDaoImpl().findAll<PosPluAll>().value()); }

    const QByteArray block;
    const QString path;
};

/// The floors use the engine's C interface, with nothing of the program in between.
class BareDatabase {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
    using Cell = std::variant<std::monostate, qint64, QByteArray>;

    explicit BareDatabase(const QString &path)
    {
        check(sqlite3_open_v2(qUtf8Printable(path), &m_handle,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr));
    }
    ~BareDatabase() { sqlite3_close(m_handle); }
    Q_DISABLE_COPY_MOVE(BareDatabase)

    void execute(const QByteArray &sql) { check(sqlite3_exec(m_handle, sql.constData(), nullptr, nullptr, nullptr)); }

    /// Every column of every row, as `take` makes it of a statement and a column number.
    auto selectAll(const QByteArray &sql, auto take)
    {
        const Statement select = prepare(sql);
        const int columns = sqlite3_column_count(select.get());
        std::vector<std::vector<decltype(take(select.get(), 0))>> rows;
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            rows.emplace_back().reserve(columns);
            for (int column = 0; column < columns; ++column)
                rows.back().push_back(take(select.get(), column));
        }
        return rows;
    }

    void insertAll(const std::vector<std::vector<Cell>> &rows)
    {
        execute("BEGIN");
        const Statement insert =
            prepare("INSERT INTO PosPluAll VALUES (?" + QByteArray(",?").repeated(std::ssize(rows[0]) - 1) + ")");
        for (const std::vector<Cell> &row : rows) {
            for (int column = 0; column < std::ssize(row); ++column) {
                if (const auto *text = std::get_if<QByteArray>(&row[column]))
                    sqlite3_bind_text(insert.get(), column + 1, text->constData(), int(text->size()), SQLITE_STATIC);
                else if (const auto *number = std::get_if<qint64>(&row[column]))
                    sqlite3_bind_int64(insert.get(), column + 1, *number);
                else
                    sqlite3_bind_null(insert.get(), column + 1);
            }
            sqlite3_step(insert.get());
            check(sqlite3_reset(insert.get()));
        }
        execute("COMMIT");
    }

private:
    Statement prepare(const QByteArray &sql)
    {
        sqlite3_stmt *statement = nullptr;
        check(sqlite3_prepare_v2(m_handle, sql.constData(), -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    void check(int code) const
    {
        if (code != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_handle));
    }

    sqlite3 *m_handle = nullptr;
};

QString stringAt(sqlite3_stmt *row, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(row, column)) : QString();
}

BareDatabase::Cell cellAt(sqlite3_stmt *row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(row, column);
    default:
        return stringAt(row, column).toUtf8();
    }
}

void applyDishes(benchmark::State &state)
{
    const StoredMenu menu(10'000);
    BareDatabase stored(menu.path);
    const auto rows = stored.selectAll("SELECT * FROM PosPluAll", cellAt);
    const QString create = stored.selectAll("SELECT sql FROM sqlite_master WHERE name='PosPluAll'", stringAt)[0][0];

    BareDatabase bare(FilePathUtil::getDBUrl(u"floor.db"_s));
    const auto floor = [&] {
        amf::inflate(menu.block, amf::Framing::Zlib);
        bare.insertAll(rows);
    };
    const auto emptyFloorTable = [&] { bare.execute("DROP TABLE IF EXISTS PosPluAll;" + create.toUtf8()); };
    compare(state,
            {.work = [&] { menu.apply(); }, .floor = floor, .limit = 3, .prepare = emptyFloorTable, .cpuTime = true});
}
FIGURE(applyDishes, "replace a menu by a block of 10,000 dishes / inflate it and INSERT the rows (CPU)");

void readDishes(benchmark::State &state)
{
    const StoredMenu menu(10'000);
    BareDatabase bare(menu.path);
    compare(state, {.work = [&] { menu.read(); },
                    .floor = [&] { benchmark::DoNotOptimize(bare.selectAll("SELECT * FROM PosPluAll", stringAt)); },
                    .limit = 2,
                    .cpuTime = true});
}
FIGURE(readDishes, "read 10,000 dishes as records / SELECT them into strings (CPU)");

template <void (StoredMenu::*Work)() const, int DishCount>
void growth(benchmark::State &state)
{
    const StoredMenu large(DishCount);
    const StoredMenu small(DishCount / 10);
    // The runs come in turns, the large one first.
    const auto openNext = [&, isLarge = false]() mutable {
        ((isLarge = !isLarge) ? large : small).open();
        EntityManager::getInstance().loadClass(PosPluAll::staticType());
    };
    compare(state, {.work = [&] { (large.*Work)(); },
                    .floor = [&] { (small.*Work)(); },
                    .limit = 12,
                    .prepare = openNext,
                    .cpuTime = true});
}
FIGURE((growth<&StoredMenu::apply, 10'000>), "apply 10,000 dishes / 1,000 (CPU)");
FIGURE((growth<&StoredMenu::apply, 100'000>), "apply 100,000 dishes / 10,000 (CPU)");
FIGURE((growth<&StoredMenu::read, 10'000>), "read 10,000 dishes / 1,000 (CPU)");
FIGURE((growth<&StoredMenu::read, 100'000>), "read 100,000 dishes / 10,000 (CPU)");

} // namespace

} // namespace zebo::bench
