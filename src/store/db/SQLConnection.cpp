/*
 * Wraps SQLite so that callers deal in Qt and `amf` values and get failures as `DatabaseError`. A
 * connection opens its file when first needed and keeps compiled statements by their text. An
 * `SQLStatement` borrows one of these, binds the values, steps through the rows and gives it back
 * when destroyed, so it must not outlive its connection. Engine errors end in
 * `SQLConnection::fail`, which picks the exception and notes damage.
 */
#include "store/db/SQLConnection.h"

#include "base/Console.h"

#include <QStringEncoder>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace zebo {

using amf::Value;

namespace {

// Lists of codes make a new text for every length, so the number of texts has no bound of its own.
constexpr qsizetype MaxPreparedStatements = 256;

/// Converts into a buffer that keeps its capacity, so a download of many rows does not allocate for every text.
void encodeUtf8(QStringView text, std::string &buffer)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // The space asked for is an upper bound; the second resize cuts the buffer to the bytes
    // written.
    buffer.resize(size_t(encoder.requiredSpace(text.size())));
    buffer.resize(size_t(encoder.appendToBuffer(buffer.data(), text) - buffer.data()));
}

/// The text first: its length is only known once SQLite has made it.
std::string_view utf8Of(const SQLite::Column &column)
{
    // The view points into SQLite's own memory and holds only until the statement steps or resets,
    // so copy what has to last.
    const char *utf8 = column.getText();
    return {utf8, size_t(column.getBytes())};
}

QString textOf(const SQLite::Column &column)
{
    const std::string_view utf8 = utf8Of(column);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

/// A cell of any type as text; none for NULL.
Text textOfAny(const SQLite::Column &cell)
{
    switch (cell.getType()) {
    case SQLITE_NULL:
        return {};
    case SQLITE_FLOAT:
        // SQLite's own conversion would write the number 12 as "12.0".
        return numberText(cell.getDouble());
    default:
        return textOf(cell);
    }
}

} // namespace

// A compiled statement with its text buffers. It is shared, so emptying the cache does not destroy
// one that a live `SQLStatement` is still reading.
struct SQLConnection::Prepared {
    Prepared(const SQLite::Database &database, const QString &sql)
        : statement(database, sql.toStdString())
        , texts(size_t(statement.getBindParameterCount()))
    {
    }

    // Has to stay before `texts`: members are built in the order declared, and the number of
    // buffers is asked of the statement.
    SQLite::Statement statement;
    std::vector<std::string> texts; ///< One per parameter: the engine reads bound texts from here.
    bool inUse = false;             ///< A live `SQLStatement` holds it, with its bindings and its place in the rows.
};

SQLConnection::SQLConnection(QString path, Opening opening)
    : m_path(std::move(path))
{
    if (opening == Now)
        database();
}

SQLConnection::~SQLConnection() = default;

// Opens the file at first use. A failed opening leaves nothing behind, so the next call tries
// again.
SQLite::Database &SQLConnection::database()
{
    try {
        if (!m_database) {
            // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not
            // use it at the same time.
            m_database = std::make_unique<SQLite::Database>(
                m_path.toStdString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
        }
        return *m_database;
    } catch (const SQLite::Exception &error) {
        fail(error.getErrorCode(), error.what());
    }
}

int SQLConnection::execute(const QString &sql, const amf::Values &values)
{
    return SQLStatement(*this, sql, values).execute();
}

PlainRows SQLConnection::query(const QString &sql, const amf::Values &values)
{
    SQLStatement statement(*this, sql, values);
    if (!statement.next())
        return {};

    // The column names are held once and shared by all rows of the result.
    const auto traits = std::make_shared<const amf::Traits>(amf::Traits{{}, statement.columnNames()});
    QList<bool> isDate;
    for (int column = 0; column < traits->names.size(); ++column)
        isDate.append(statement.isDateColumn(column));

    amf::Values rows;
    // The check above already stands on the first row, so the row is read before stepping on.
    do {
        amf::Values members;
        for (int column = 0; column < isDate.size(); ++column)
            members.push_back(isDate[column] ? Value(statement.date(column)) : statement.value(column));
        rows.push_back(Value::object(traits, std::move(members)));
    } while (statement.next());
    return rows;
}

int SQLConnection::executeSchemaChange(const QString &sql)
{
    const int changes = execute(sql);
    // A kept `SELECT *` was compiled for the columns as they were before the change. Statements in
    // use live on until released.
    m_prepared.clear();
    return changes;
}

void SQLConnection::checkWhole()
{
    // One row, "ok" or the first fault found, for a file that the engine can read at all.
    SQLStatement check(*this, u"PRAGMA quick_check(1)"_s);
    const Text found = check.next() ? check.text(0) : Text();
    // No row at all counts as damage too. Going through `fail` marks the connection just as when
    // the engine itself meets the fault.
    if (found != "ok")
        fail(SQLITE_CORRUPT, found.orEmpty().toStdString().c_str());
}

qint64 SQLConnection::lastInsertRowId()
{
    // The next insert on this connection replaces the number, so read it right after the insert it
    // belongs to.
    return database().getLastInsertRowid();
}

bool SQLConnection::inTransaction()
{
    // SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT, at ROLLBACK, or when it
    // rolls back by itself.
    return sqlite3_get_autocommit(database().getHandle()) == 0;
}

std::shared_ptr<SQLConnection::Prepared> SQLConnection::prepare(const QString &sql)
{
    // A kept statement is handed out only while nobody reads it: two readers would share one set
    // of bindings and one place in the rows.
    const std::shared_ptr<Prepared> known = m_prepared.value(sql);
    if (known && !known->inUse)
        return known;
    try {
        // A statement of the same text that is still being read keeps its own; this one is used once.
        if (known)
            return std::make_shared<Prepared>(database(), sql);
        if (m_prepared.size() >= MaxPreparedStatements)
            m_prepared.clear();
        return *m_prepared.insert(sql, std::make_shared<Prepared>(database(), sql));
    } catch (const SQLite::Exception &error) {
        fail(error.getErrorCode(), error.what());
    }
}

// Throws in every case, which is why callers may end in it without returning a value.
void SQLConnection::fail(int code, const char *reason) const
{
    const QString message = QString::fromUtf8(reason);
    // SQLITE_IOERR_READ, for instance, is 266, and its low byte is 10, plain SQLITE_IOERR.
    switch (code & 0xff) { // An extended code says more of the same.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: {
        m_isDamaged = true;
        const QString found = u"数据库文件已损坏 %1: %2"_s.arg(m_path, message);
        // With a message set for damage, the caller gets that one and the details go to the
        // console.
        if (m_messageWhenDamaged.isEmpty())
            throw DamagedDatabaseError(found);
        consoleLine(found);
        throw DamagedDatabaseError(m_messageWhenDamaged);
    }
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
        throw DatabaseError(u"无法读写数据库文件 %1: %2"_s.arg(m_path, message));
    case SQLITE_MISUSE: // Leaves no message on the connection.
        throw DatabaseError(QString::fromUtf8(sqlite3_errstr(code)));
    default:
        throw DatabaseError(message);
    }
}

SQLStatement::SQLStatement(SQLConnection &connection, const QString &sql, const amf::Values &values)
    : m_connection(connection)
    , m_prepared(connection.prepare(sql))
{
    // Two marks with three values fail here; with one value, the second mark stays NULL.
    if (values.size() > m_prepared->texts.size())
        m_connection.fail(SQLITE_RANGE, sqlite3_errstr(SQLITE_RANGE));
    // A kept statement still has the bindings of its last use, which a reset does not remove.
    if (!m_prepared->texts.empty())
        m_prepared->statement.clearBindings();
    for (size_t parameter = 0; parameter < values.size(); ++parameter)
        bind(int(parameter), values[parameter]);
    // Set last: when binding throws, the destructor does not run, and a mark set earlier would
    // keep the statement out of use for good.
    m_prepared->inUse = true;
}

SQLStatement::~SQLStatement()
{
    // The reset ends the read, and with it the lock that a half-read statement holds on the file.
    // The variant that reports by code is used because a destructor must not throw.
    m_prepared->statement.tryReset();
    m_prepared->inUse = false;
}

// Runs a step and hands back whatever it returns; an exception of the library leaves as one from
// `fail`.
template <class Step>
decltype(auto) SQLStatement::guarded(Step step) const
{
    try {
        return step();
    } catch (const SQLite::Exception &error) {
        m_connection.fail(error.getErrorCode(), error.what());
    }
}

SQLite::Column SQLStatement::cell(int column) const
{
    return guarded([&] { return m_prepared->statement.getColumn(column); });
}

void SQLStatement::bind(int parameter, const Value &value)
{
    SQLite::Statement &statement = m_prepared->statement;
    guarded([&] {
        switch (value.kind()) {
        case Value::Kind::Integer:
            // Parameters count from 0 here and from 1 in SQLite.
            return statement.bind(parameter + 1, int64_t(value.toNumber()));
        case Value::Kind::Double:
            return statement.bind(parameter + 1, value.toNumber());
        case Value::Kind::Date:
            // Dates are stored as milliseconds since 1970 in UTC, which `date` reads back: one
            // second past the epoch is 1000.
            return statement.bind(parameter + 1, int64_t(value.toDate().toMSecsSinceEpoch()));
        case Value::Kind::Bytes: {
            const QByteArray bytes = value.toBytes().value_or(QByteArray());
            // This overload makes SQLite copy the bytes, so the local array may go afterwards.
            return statement.bind(parameter + 1, static_cast<const void *>(bytes.constData()), int(bytes.size()));
        }
        default:
            return bindText(parameter, value.toText());
        }
    });
}

void SQLStatement::bindText(int parameter, const Text &text)
{
    // An absent text is stored as NULL, an empty one as an empty string.
    if (text.isAbsent())
        return guarded([&] { m_prepared->statement.bind(parameter + 1); });
    if (parameter < 0 || size_t(parameter) >= m_prepared->texts.size())
        m_connection.fail(SQLITE_RANGE, sqlite3_errstr(SQLITE_RANGE));
    std::string &buffer = m_prepared->texts[size_t(parameter)];
    encodeUtf8(text.orEmpty(), buffer);
    // SQLite reads the buffer in place, so it must stay unchanged until the parameter is bound
    // anew or the statement is done.
    guarded([&] { m_prepared->statement.bindNoCopy(parameter + 1, buffer); });
}

int SQLStatement::execute()
{
    while (next()) {
    }
    // After the reset the same statement can be bound and run again.
    m_prepared->statement.tryReset();
    // SQLite counts for INSERT, UPDATE and DELETE; after a CREATE or BEGIN the number is still
    // that of an earlier change.
    return m_prepared->statement.getChanges();
}

bool SQLStatement::next()
{
    // Once this has answered false, the statement needs a reset before another step; the library
    // reports misuse otherwise.
    const int code = m_prepared->statement.tryExecuteStep();
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        m_connection.fail(code, m_prepared->statement.getErrorMsg());
    return code == SQLITE_ROW;
}

QStringList SQLStatement::columnNames() const
{
    QStringList names;
    for (int column = 0; column < m_prepared->statement.getColumnCount(); ++column)
        names.append(QString::fromUtf8(m_prepared->statement.getColumnName(column)));
    return names;
}

bool SQLStatement::isDateColumn(int column) const
{
    try {
        return qstricmp(m_prepared->statement.getColumnDeclaredType(column), "DATETIME") == 0;
    } catch (const SQLite::Exception &) {
        return false; // A computed column has no declared type.
    }
}

Value SQLStatement::value(int column) const
{
    const SQLite::Column cell = this->cell(column);
    switch (cell.getType()) {
    case SQLITE_INTEGER:
        // An integer beyond 32 bits comes as a double: 7 stays an integer, 3000000000 does not.
        // Doubles hold whole numbers exactly up to 2^53.
        return std::in_range<int>(cell.getInt64()) ? Value(cell.getInt()) : Value(cell.getDouble());
    case SQLITE_FLOAT:
        return cell.getDouble();
    case SQLITE_TEXT:
        return textOf(cell);
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(cell.getBlob());
        return QByteArray(bytes, cell.getBytes());
    }
    default:
        return {};
    }
}

Text SQLStatement::text(int column) const
{
    return textOfAny(cell(column));
}

Text SQLStatement::text(int column, ColumnTexts &earlier) const
{
    const SQLite::Column cell = this->cell(column);
    // Other types have no stored text to compare with the earlier ones, so they are converted each
    // time.
    if (cell.getType() != SQLITE_TEXT)
        return textOfAny(cell);
    return earlier.shared(utf8Of(cell));
}

// Returns the `Text` made for an equal cell earlier, so a repeated value is converted once. Past
// 256 different texts it keeps no new ones, and stops looking altogether if too few repeat.
Text SQLStatement::ColumnTexts::shared(std::string_view utf8)
{
    constexpr size_t MostKept = 256;
    const auto made = [utf8] { return Text(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))); };
    if (m_givenUp)
        return made();
    ++m_reads;
    // Rows often come in runs of one category, unit or price.
    if (m_last && m_last->first == utf8) {
        ++m_repeats;
        return m_last->second;
    }
    if (const auto found = m_texts.find(utf8); found != m_texts.end()) {
        ++m_repeats;
        m_last = &*found;
        return found->second;
    }
    if (m_texts.size() < MostKept) {
        m_last = &*m_texts.emplace(utf8, made()).first;
        return m_last->second;
    }
    // Checked when a new text finds the store full. After 257 different texts, 0 < 257 ends the
    // sharing; with 320 repeats in 600 reads, 640 is not below 600 and it goes on.
    if (2 * m_repeats < m_reads) {
        m_givenUp = true;
        // Points into `m_texts`, so it must not survive the clearing.
        m_last = nullptr;
        m_texts.clear();
    }
    return made();
}

QDateTime SQLStatement::date(int column) const
{
    const SQLite::Column cell = this->cell(column);
    // NULL or a date stored as text gives an invalid `QDateTime`, not an error.
    return cell.isInteger() ? QDateTime::fromMSecsSinceEpoch(cell.getInt64(), Qt::UTC) : QDateTime();
}

} // namespace zebo
