/*
 * Stores menus in database files and reaches them in two ways: through the program's own store,
 * and through plain SQLite as a floor. A StoredMenu hands its connection to the EntityManager,
 * which is shared, so apply and read work on the menu that was opened last, whichever object they
 * are called on. A BareDatabase has a connection of its own, and may open the file of a menu
 * beside it.
 */
#pragma once

#include "bench/Dishes.h"
#include "record/entity/CodeCache.h"
#include "record/entity/PosPluAll.h"
#include "store/dao/BaseDaoImpl.h"
#include "store/db/FilePathUtil.h"
#include "store/mapper/EntityManager.h"
#include "workflow/sync/CodeTables.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace zebo::bench {

/// A menu in a code-table file of its own, stored as the synchronisation stores it.
class StoredMenu {
public:
    // The count names the file, so two menus that live at the same time need different counts.
    explicit StoredMenu(int dishCount)
        : block(blockOfDishes(dishCount))
        , path(FilePathUtil::getDBUrl(u"menu-%1.db"_s.arg(dishCount)))
    {
        open();
        apply();
    }

    ~StoredMenu()
    {
        // Lets go of the file before it is removed. This also takes away the connection of any
        // other menu, which has to be opened again before its next use.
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
    // SQLite refuses to close a connection that still has statements. Each Statement here is local
    // to a method, so it is finalized by then.
    ~BareDatabase() { sqlite3_close(m_handle); }
    Q_DISABLE_COPY_MOVE(BareDatabase)

    void execute(const QByteArray &sql) { check(sqlite3_exec(m_handle, sql.constData(), nullptr, nullptr, nullptr)); }

    /// Every column of every row, as `take` makes it of a statement and a column number.
    auto selectAll(const QByteArray &sql, auto take)
    {
        const Statement select = prepare(sql);
        const int columns = sqlite3_column_count(select.get());
        // The result of `take` sets the type of the cells: QString with stringAt, Cell with
        // cellAt.
        std::vector<std::vector<decltype(take(select.get(), 0))>> rows;
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            rows.emplace_back().reserve(columns);
            for (int column = 0; column < columns; ++column)
                rows.back().push_back(take(select.get(), column));
        }
        return rows;
    }

    // Needs at least one row, as the first one sets the number of placeholders: three cells give
    // (?,?,?). The single transaction spares a commit for each row.
    void insertAll(const std::vector<std::vector<Cell>> &rows)
    {
        execute("BEGIN");
        const Statement insert =
            prepare("INSERT INTO PosPluAll VALUES (?" + QByteArray(",?").repeated(std::ssize(rows[0]) - 1) + ")");
        for (const std::vector<Cell> &row : rows) {
            for (int column = 0; column < std::ssize(row); ++column) {
                // SQLITE_STATIC makes SQLite use the bytes in place, which is possible because the
                // rows outlive the step. Parameters count from 1, columns from 0.
                if (const auto *text = std::get_if<QByteArray>(&row[column]))
                    sqlite3_bind_text(insert.get(), column + 1, text->constData(), int(text->size()), SQLITE_STATIC);
                else if (const auto *number = std::get_if<qint64>(&row[column]))
                    sqlite3_bind_int64(insert.get(), column + 1, *number);
                else
                    sqlite3_bind_null(insert.get(), column + 1);
            }
            sqlite3_step(insert.get());
            // Reset returns the error of the step before it, so a failed insert is noticed here.
            // It keeps the bound values, which is why a null is bound explicitly.
            check(sqlite3_reset(insert.get()));
        }
        execute("COMMIT");
    }

private:
    // Compiles only the first statement of the text; several at once have to go through execute.
    Statement prepare(const QByteArray &sql)
    {
        sqlite3_stmt *statement = nullptr;
        check(sqlite3_prepare_v2(m_handle, sql.constData(), -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    // Not for the result of a step, which reports success as SQLITE_ROW or SQLITE_DONE.
    void check(int code) const
    {
        if (code != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_handle));
    }

    sqlite3 *m_handle = nullptr;
};

} // namespace zebo::bench
