/*
 * Runs SQL on an in-memory SQLite database and turns what it reads into wire values. Every read
 * goes through select, which binds the arguments, looks up each column's declared type once and
 * lets wireValue convert each cell by it. The public readers differ only in how they wrap the rows
 * and whether they keep just the first. All share one connection, and the tables live only as long
 * as it does.
 */
#include "sandbox/Database.h"

#include "base/Clock.h"
#include "base/DateFormat.h"
#include "base/Decimal.h"

#include <QFile>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace zebo::sandbox {

using amf::Value;
using amf::Values;

namespace {

QString textOf(sqlite3_value *value)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)));
}

void setResult(sqlite3_context *context, const QString &result)
{
    // The UTF-8 bytes are a temporary that dies with this statement, so SQLite is told to make its
    // own copy.
    sqlite3_result_text(context, result.toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

/// As on the real server, one null makes the whole result null.
void concat(sqlite3_context *context, int count, sqlite3_value **arguments)
{
    QString joined;
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(arguments[i]) == SQLITE_NULL)
            return sqlite3_result_null(context);
        joined += textOf(arguments[i]);
    }
    setResult(context, joined);
}

/// SQLite writes a real with 15 digits, which hides the binary error of a product of two-decimal figures.
void money(sqlite3_context *context, int, sqlite3_value **arguments)
{
    setResult(context, Decimal::fromText(textOf(arguments[0])).toFixed());
}

void now(sqlite3_context *context, int, sqlite3_value **)
{
    setResult(context, Clock::now().toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"));
}

std::string dataFile(const QString &name)
{
    QFile file(u":/sandbox/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"The data file %1 is missing"_s.arg(name));
    return file.readAll().toStdString();
}

// SQLite counts parameters from 1, hence the increment before each use. Whatever is neither null
// nor an integer is bound as text; a numeric column converts it when compared, but an expression
// without affinity does not, so there the text 5 is unequal to the number 5.
void bindAll(SQLite::Statement &statement, const Values &arguments)
{
    int index = 0;
    for (const Value &argument : arguments) {
        if (argument.isNull())
            statement.bind(++index);
        else if (argument.kind() == Value::Kind::Integer)
            statement.bind(++index, int(argument.toNumber()));
        else
            statement.bind(++index, text(argument).toStdString());
    }
}

std::string declaredType(const SQLite::Statement &statement, int column)
{
    try {
        return statement.getColumnDeclaredType(column);
    } catch (const SQLite::Exception &) {
        return {}; // An expression has none.
    }
}

Value wireValue(const SQLite::Column &column, const std::string &type)
{
    if (column.isNull())
        return {};
    // A declared INTEGER travels as a double, whereas a whole number from an expression such as
    // COUNT(*) has no declared type and travels as an integer further down.
    if (type == "INTEGER")
        return column.getDouble();
    if (type == "BOOLEAN")
        return column.getInt() != 0;
    // DECIMAL has numeric affinity, so SQLite stores 12.00 as the integer 12. Such a column is
    // held back here so that it still gets its fixed decimals below.
    if (type != "DECIMAL" && column.isInteger())
        return column.getInt();

    const QString stored = QString::fromUtf8(column.getText());
    if (type == "DECIMAL")
        return Decimal::fromText(stored).toFixed();
    if (type == "DATE")
        return dayValue(QDate::fromString(stored, Qt::ISODate));
    // Text without an offset is read as local time, which is also how the SQL function now writes
    // it.
    if (type == "DATETIME")
        return QDateTime::fromString(stored, Qt::ISODate);
    return stored;
}

struct Table {
    QStringList columns;
    std::vector<Values> rows;
};

Table select(SQLite::Database &db, const std::string &sql, const Values &arguments)
{
    SQLite::Statement statement(db, sql);
    bindAll(statement, arguments);
    Table table;
    std::vector<std::string> types;
    for (int column = 0; column < statement.getColumnCount(); ++column) {
        table.columns.append(QString::fromUtf8(statement.getColumnName(column)));
        types.push_back(declaredType(statement, column));
    }
    while (statement.executeStep()) {
        Values &row = table.rows.emplace_back();
        // The row grows by one cell per type, so its size is the index of the next column to read.
        for (const std::string &type : types)
            row.push_back(wireValue(statement.getColumn(int(row.size())), type));
    }
    return table;
}

Values objectsOf(Table table, const QString &className)
{
    // The objects share one set of traits and hold their values by position, so the columns must
    // keep the order of the cells.
    const auto traits = std::make_shared<const amf::Traits>(amf::Traits{className, table.columns});
    Values objects;
    for (Values &row : table.rows)
        objects.push_back(Value::object(traits, std::move(row)));
    return objects;
}

QString camelCase(QString name)
{
    // Each pass replaces an underscore and the letter after it with the capital: in hotel_id, "_i"
    // at 5 becomes "I", giving hotelId. Each pass removes an underscore, so the loop ends.
    for (qsizetype at = name.indexOf(u'_'); at >= 0; at = name.indexOf(u'_'))
        name.replace(at, 2, name.mid(at + 1, 1).toUpper());
    return name;
}

Value first(const Values &values)
{
    return values.empty() ? Value() : values.front();
}

} // namespace

QString text(const Value &value)
{
    return value.toText().orEmpty();
}

QString entityName(const QString &recordClass)
{
    return u"com.morvane.entity."_s + recordClass;
}

Database::Database()
    : m_db(std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE))
{
    // The functions are registered before the scripts run, so that the scripts can call them too.
    // Only now is not marked deterministic, because its result changes between calls.
    m_db->createFunction("concat", -1, true, nullptr, concat);
    m_db->createFunction("money", 1, true, nullptr, money);
    m_db->createFunction("now", 0, false, nullptr, now);
    m_db->exec(dataFile(u"schema.sql"_s));
    m_db->exec(dataFile(u"hotel.sql"_s));
}

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// complete type to delete it.
Database::~Database() = default;

int Database::execute(const std::string &sql, const Values &arguments)
{
    SQLite::Statement statement(*m_db, sql);
    bindAll(statement, arguments);
    return statement.exec();
}

void Database::transaction(const std::function<void()> &work)
{
    // Without the commit, the destructor rolls back, which is what undoes the work when it throws.
    // SQLite does not nest transactions, so the work must not call this method again.
    SQLite::Transaction transaction(*m_db);
    work();
    transaction.commit();
}

Values Database::rows(const std::string &sql, const Values &arguments)
{
    Values arrays;
    for (Values &row : select(*m_db, sql, arguments).rows)
        arrays.push_back(Value::array(std::move(row)));
    return arrays;
}

Values Database::keyedRows(const std::string &sql, const Values &arguments)
{
    return objectsOf(select(*m_db, sql, arguments), {});
}

Values Database::entities(const QString &recordClass, const std::string &sql, const Values &arguments)
{
    Table table = select(*m_db, sql, arguments);
    // Renamed before the traits are built, since these fix the member names for all the rows.
    for (QString &column : table.columns)
        column = camelCase(column);
    return objectsOf(std::move(table), entityName(recordClass));
}

Value Database::value(const std::string &sql, const Values &arguments)
{
    // Only the first column of the first row counts, so the statement should select the wanted
    // value first.
    return first(rows(sql, arguments))[0];
}

Value Database::keyedRow(const std::string &sql, const Values &arguments)
{
    return first(keyedRows(sql, arguments));
}

Value Database::entity(const QString &recordClass, const std::string &sql, const Values &arguments)
{
    return first(entities(recordClass, sql, arguments));
}

QDateTime dayValue(QDate day)
{
    // Midnight of 1 May at UTC+8 is 16:00 UTC on 30 April, so the same moment can show another day
    // in another zone.
    return day.startOfDay(DateFormat::serverZone());
}

QDate dayOf(const QDateTime &date)
{
    // The zone is changed before the day is taken: 17:00 UTC on 30 April counts as 1 May.
    return date.toTimeZone(DateFormat::serverZone()).date();
}

QDate Database::businessDate()
{
    return value("SELECT biz_date FROM hotel").toDate().date();
}

} // namespace zebo::sandbox
