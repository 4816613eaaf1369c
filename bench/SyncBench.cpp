/*
 * Measures how fast dishes are stored and read back through the program's store, against plain
 * SQLite on the same data and against a tenth of the dishes. Each menu is stored once before the
 * timing starts, so even the first timed apply replaces a menu.
 */
#include "amf/Compression.h"
#include "bench/Figure.h"
#include "bench/StoredMenu.h"

#include <malloc.h>

namespace zebo::bench {

namespace {

QString stringAt(sqlite3_stmt *row, int column)
{
    // The text is fetched before its length, because SQLite may convert the value for it and then
    // counts the bytes of the result. A NULL becomes a null string.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(row, column)) : QString();
}

// Keeps integers and NULL as they are, so that the floor inserts them with the types the program
// stored. Everything else goes as text.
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
    // The floor gets its rows and its CREATE statement from what the program has stored, so both
    // sides write the same columns in the same order.
    const auto rows = stored.selectAll("SELECT * FROM PosPluAll", cellAt);
    const QString create = stored.selectAll("SELECT sql FROM sqlite_master WHERE name='PosPluAll'", stringAt)[0][0];

    BareDatabase bare(FilePathUtil::getDBUrl(u"floor.db"_s));
    const auto floor = [&] {
        amf::inflate(menu.block, amf::Framing::Zlib);
        bare.insertAll(rows);
    };
    // Gives each floor run an empty table, or the rows of the last run would still be there. The
    // drop is untimed for the floor, while the work has to replace its old menu within its time.
    const auto emptyFloorTable = [&] { bare.execute("DROP TABLE IF EXISTS PosPluAll;" + create.toUtf8()); };
    compare(state,
            {.work = [&] { menu.apply(); }, .floor = floor, .limit = 3, .prepare = emptyFloorTable, .cpuTime = true});
}
FIGURE(applyDishes, "replace a menu by a block of 10,000 dishes / inflate it and INSERT the rows (CPU)");

void readDishes(benchmark::State &state)
{
    const StoredMenu menu(10'000);
    BareDatabase bare(menu.path);
    // The floor makes a QString of every cell, so the ratio shows what the records cost beyond
    // their strings.
    compare(state, {.work = [&] { menu.read(); },
                    .floor = [&] { benchmark::DoNotOptimize(bare.selectAll("SELECT * FROM PosPluAll", stringAt)); },
                    .limit = 2,
                    .cpuTime = true});
}
FIGURE(readDishes, "read 10,000 dishes as records / SELECT them into strings (CPU)");

// The large menu has ten times the dishes, so growth in proportion gives a ratio of 10, and the
// limit of 12 leaves a fifth more.
template <void (StoredMenu::*Work)() const, int DishCount>
void growth(benchmark::State &state)
{
    const StoredMenu large(DishCount);
    const StoredMenu small(DishCount / 10);
    // The runs come in turns, the large one first.
    const auto openNext = [&, isLarge = false]() mutable {
        ((isLarge = !isLarge) ? large : small).open();
        // Each open brings a new connection, so the class is loaded again, here where it is not
        // timed.
        EntityManager::getInstance().loadClass(PosPluAll::staticType());
        malloc_trim(0); // Otherwise the small run finds its memory ready, and only the large one pays for new pages.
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
