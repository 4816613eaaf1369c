#pragma once

#include "amf/Value.h"
#include "base/Error.h"

#include <QHash>

#include <string_view>
#include <unordered_map>

namespace SQLite {
class Column;
class Database;
} // namespace SQLite

namespace zebo {

/// The engine refused. The message is the engine's own; when the file itself is the trouble, it names the file too.
class DatabaseError : public Error {
public:
    using Error::Error;
};

/// The file is no database, or no longer a whole one. Trying again will not help.
class DamagedDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// Rows as plain objects with one member per result column; none instead of an empty list.
using PlainRows = std::optional<amf::Values>;

/// A synchronous connection to one SQLite file, which closes when it is destroyed. Every failure is a `DatabaseError`.
///
/// Values are bound by position. A date is stored as milliseconds since 1970, true and false as those words. Each
/// statement text is prepared once and kept; while an `SQLStatement` of that text lives, another of the same text gets
/// a statement of its own, so that a query may run inside the reading of the same query.
class SQLConnection {
public:
    enum Opening { Now, AtFirstUse };

    /// Opens the file, creating it when missing.
    explicit SQLConnection(QString path, Opening opening = Now);
    ~SQLConnection();
    Q_DISABLE_COPY_MOVE(SQLConnection)

    const QString &path() const { return m_path; }
    /// Whether the engine has found the file damaged. It stays so: only another file helps.
    bool isDamaged() const { return m_isDamaged; }
    /// What a damaged file is told as, in place of the engine's words, which then go to the console with the file's
    /// path: for a file whose owner knows what the user does about it.
    void setMessageWhenDamaged(const QString &message) { m_messageWhenDamaged = message; }

    /// Reads every page of the file, for damage that no statement has met yet. Throws a `DamagedDatabaseError`.
    void checkWhole();

    /// Runs a change and answers the number of rows affected.
    int execute(const QString &sql, const amf::Values &values = {});
    PlainRows query(const QString &sql, const amf::Values &values = {});
    /// Runs a statement that may change tables, and lets go of everything that was prepared for the earlier ones.
    int executeSchemaChange(const QString &sql);

    qint64 lastInsertRowId();
    bool inTransaction();

    /// The engine's own connection.
    SQLite::Database &database();

private:
    friend class SQLStatement;
    struct Prepared;

    std::shared_ptr<Prepared> prepare(const QString &sql);
    [[noreturn]] void fail(int code, const char *reason) const;

    QString m_path;
    QString m_messageWhenDamaged;
    mutable bool m_isDamaged = false;
    std::unique_ptr<SQLite::Database> m_database;
    QHash<QString, std::shared_ptr<Prepared>> m_prepared; // After the database, which cannot close while they live.
};

/// One use of a prepared statement, within one scope. Parameters and columns are counted from 0. Every failure,
/// a parameter or column out of range among them, is a `DatabaseError`.
class SQLStatement {
public:
    SQLStatement(SQLConnection &connection, const QString &sql, const amf::Values &values = {});
    ~SQLStatement();
    Q_DISABLE_COPY_MOVE(SQLStatement)

    void bind(int parameter, const amf::Value &value);
    void bindText(int parameter, const Text &text);

    /// Runs a change and answers the number of rows affected. It may run again, with what is bound then.
    int execute();
    /// Moves to the next row; false after the last.
    bool next();

    QStringList columnNames() const;
    bool isDateColumn(int column) const;

    // The columns of the current row.
    amf::Value value(int column) const;
    Text text(int column) const;
    QDateTime date(int column) const;

    /// The texts read so far from one column, up to a few hundred different ones.
    class ColumnTexts {
    public:
        Text shared(std::string_view utf8);

    private:
        struct Hash {
            using is_transparent = void;
            size_t operator()(std::string_view utf8) const { return std::hash<std::string_view>()(utf8); }
        };
        std::unordered_map<std::string, Text, Hash, std::equal_to<>> m_texts;
        const std::pair<const std::string, Text> *m_last = nullptr;
        int m_reads = 0;
        int m_repeats = 0;
        bool m_givenUp = false; // For a column of codes or names, where looking costs more than it spares.
    };
    /// As `text`, but shares a text that the column held before: a list of records then holds one copy of the unit,
    /// category, price or flags that dish after dish repeats, and not one each.
    Text text(int column, ColumnTexts &earlier) const;

private:
    /// Runs the engine's step, and turns its failure into a `DatabaseError`.
    template <class Step>
    decltype(auto) guarded(Step step) const;
    SQLite::Column cell(int column) const;

    SQLConnection &m_connection;
    std::shared_ptr<SQLConnection::Prepared> m_prepared;
};

} // namespace zebo
