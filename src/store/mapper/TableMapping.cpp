/*
 * Ties one record class to one SQLite table. The constructor derives columns and statements from
 * the class's fields and annotations, then creates the table and, in the code-table dialect, adds
 * what it lacks. A slot joins a field to its column, and the order of slots in a `Change` is the
 * order in which values are bound. Single writes go through `run`, bulk ones through
 * `insertOrOverwriteAll`, and reads through `select`, which matches result columns to slots by
 * name.
 */
#include "store/mapper/TableMapping.h"

#include "record/vo/Table.h"

namespace zebo {

namespace {

using Dialect = TableMapping::Dialect;

QString columnNameOf(const Field &field, const RecordType &type, Dialect dialect)
{
    // The first annotation for the field wins. Upper case applies to annotated names only; a field
    // without an annotation keeps its own spelling in both dialects.
    for (const auto &annotation : type.annotations<annotation::ColumnName>()) {
        if (field.name() == QLatin1String(annotation.field)) {
            const QString name = QString::fromUtf8(annotation.name);
            return dialect == Dialect::NamedFile ? name.toUpper() : name;
        }
    }
    return field.name();
}

QString columnTypeOf(const Field &field, Dialect dialect)
{
    const bool codeTables = dialect == Dialect::CodeTables;
    // The records hold `listOrder` as text, where "10" would sort before "9".
    if (field.member<int>() || (codeTables && field.name() == u"listOrder"))
        return u"INTEGER"_s;
    if (field.member<double>())
        return codeTables ? u"NUMERIC"_s : u"REAL"_s;
    if (field.member<QDateTime>())
        return u"DATETIME"_s;
    if (codeTables && (field.member<Bytes>() || field.member<QByteArray>()))
        return u"BLOB"_s;
    // Whatever matched no case above, bytes in a named file among them.
    return u"TEXT"_s;
}

QString tableNameOf(const RecordType &type)
{
    const auto names = type.annotations<annotation::TableName>();
    // The last annotation counts, and one with an empty name counts as none.
    return names.empty() || qstrlen(names.back().name) == 0 ? type.name() : QString::fromUtf8(names.back().name);
}

template <class Items, class Spell>
QString commaList(const Items &items, Spell spell)
{
    QStringList parts;
    for (const auto &item : items)
        parts.append(spell(item));
    return parts.join(u',');
}

template <class Description>
Ref<Description> describeColumn(const auto &slot)
{
    auto description = make<Description>();
    description->set_name(slot.column);
    description->set_field(slot.field->name());
    description->set_type(slot.type);
    return description;
}

} // namespace

TableMapping::TableMapping(SQLConnection &connection, const RecordType &type, Dialect dialect)
    : m_connection(connection)
    , m_type(type)
    , m_dialect(dialect)
    , m_name(tableNameOf(type))
    , m_table(make<Table>())
{
    // A repeated index key throws here, before any statement has reached the file.
    if (dialect == Dialect::CodeTables)
        m_table->set_indexSQLs(indexStatements());
    // Slots come first, because the statements are built from `m_slots`, `m_columns` and `m_key`.
    describeSlots();
    describeStatements();

    const QString definitions = commaList(m_slots, [this](const Slot &slot) { return definitionOf(slot); });
    connection.execute(u"CREATE TABLE IF NOT EXISTS %1 (%2)"_s.arg(m_name, definitions));
    // Before the indexes, which may cover a new column.
    if (dialect == Dialect::CodeTables)
        addMissingColumns();
    for (const Text &sql : m_table->indexSQLs())
        connection.execute(sql.orEmpty());
}

void TableMapping::describeSlots()
{
    const auto ids = m_type.annotations<annotation::Id>();
    const Field *key = ids.empty() ? nullptr : m_type.field(QString::fromLatin1(ids.back().field));
    if (!key)
        throw Error(u"[class %1]未定义主键"_s.arg(m_type.name()));
    // A named file numbers its keys whatever the annotation says. `ids` has an element here, since
    // an empty one yields no key and throws above.
    m_autoIncrement = m_dialect == Dialect::NamedFile || ids.back().autoIncrement;

    List<Column> columns;
    for (const auto &field : m_type.fields()) {
        // The last two are set only for a text or a date field; `bind` and `select` use them to
        // reach the member directly instead of through a general value.
        const Slot slot{field.get(), columnNameOf(*field, m_type, m_dialect), columnTypeOf(*field, m_dialect),
                        field->member<Text>(), field->member<QDateTime>()};
        m_slots.push_back(slot);
        if (slot.field == key) {
            m_key = slot;
        } else {
            // Holds every slot but the key, so that an UPDATE never assigns the key and an insert
            // can leave it to the engine.
            m_columns.push_back(slot);
            columns.append(describeColumn<Column>(slot));
        }
    }

    const auto idColumn = describeColumn<IdColumn>(m_key);
    idColumn->set_autoIncrement(m_autoIncrement);
    m_table->set_name(m_name);
    m_table->set_idColumn(idColumn);
    m_table->set_columns(columns);
}

void TableMapping::describeStatements()
{
    const auto column = [](const Slot &slot) { return slot.column; };
    const auto parameter = [](const Slot &slot) { return u':' + slot.field->name(); };
    const auto assignment = [&](const Slot &slot) { return slot.column + u'=' + parameter(slot); };
    // In a named file, table T with slots id and name gives `INSERT INTO T (id,name) VALUES
    // (:id,:name)`. Values are bound by position, so the list kept beside the text must follow the
    // same order.
    const auto insertOf = [&](const std::vector<Slot> &inserted) -> Change {
        const QString form = m_dialect == Dialect::CodeTables ? u"INSERT INTO %1 (%2 ) VALUES (%3)"_s
                                                              : u"INSERT INTO %1 (%2) VALUES (%3)"_s;
        return {form.arg(m_name, commaList(inserted, column), commaList(inserted, parameter)), inserted};
    };
    const QString assignments = commaList(m_columns, assignment);
    const QString byKey = assignment(m_key);

    // A key that the engine numbers is left out, which makes the engine choose it.
    m_insert = insertOf(m_autoIncrement ? m_columns : m_slots);
    m_insertOrOverwrite = insertOf(m_slots);
    // SQLite gives a repeated parameter name the number it already has, so `:name` in the SET part
    // reuses the value bound for VALUES. The parameters therefore remain just `m_slots`.
    m_insertOrOverwrite.sql += u" ON CONFLICT(%1) DO UPDATE SET %2"_s.arg(m_key.column, assignments);
    m_update = {u"UPDATE %1 SET %2 WHERE %3"_s.arg(m_name, assignments, byKey), m_columns};
    // The key goes last because WHERE follows SET: with columns name and price, parameters 0 and 1
    // are theirs and 2 is the key.
    m_update.parameters.push_back(m_key);
    m_delete = {u"DELETE FROM %1 WHERE %2"_s.arg(m_name, byKey), {m_key}};

    m_table->set_insertSQL(m_insert.sql);
    m_table->set_updateSQL(m_update.sql);
    m_table->set_deleteSQL(m_delete.sql);
    m_table->set_getSQL(u"SELECT * FROM %1 WHERE %2"_s.arg(m_name, byKey));
    m_table->set_findAllSQL(u"SELECT * FROM "_s + m_name);
}

QString TableMapping::definitionOf(const Slot &slot) const
{
    if (slot.field != m_key.field)
        return slot.column + u' ' + slot.type;
    // INTEGER whatever type the slot has, since SQLite accepts AUTOINCREMENT on no other. A code
    // table uses the slot's own type below, so a key numbered there must come out as INTEGER from
    // `columnTypeOf`.
    if (m_dialect == Dialect::NamedFile)
        return slot.column + u" INTEGER PRIMARY KEY AUTOINCREMENT"_s;
    return u"%1 %2 PRIMARY KEY %3"_s.arg(slot.column, slot.type, m_autoIncrement ? u" AUTOINCREMENT "_s : QString());
}

QList<Text> TableMapping::indexStatements() const
{
    QStringList keys;
    QList<Text> statements;
    // On table T, key "code" with columns "a,b" becomes `CREATE INDEX IF NOT EXISTS T_code ON
    // T(a,b)`.
    for (const auto &index : m_type.annotations<annotation::Index>()) {
        const QString key = QString::fromUtf8(index.key);
        if (keys.contains(key))
            throw Error(u"[class %1]索引名重复定义"_s.arg(m_type.name()));
        keys.append(key);
        statements.append(
            u"CREATE INDEX IF NOT EXISTS %1_%2 ON %1(%3)"_s.arg(m_name, key, QString::fromUtf8(index.columns)));
    }
    return statements;
}

void TableMapping::addMissingColumns() const
{
    QStringList present;
    // The loop owns the statement, so reading the table's layout has ended before the first column
    // is added.
    for (SQLStatement names(m_connection, u"SELECT name FROM pragma_table_info(?)"_s, {m_name}); names.next();)
        present.append(names.text(0).orEmpty());
    // The key is not among these: SQLite cannot add a primary key column to an existing table.
    for (const Slot &slot : m_columns) {
        // SQLite ignores case in column names, so adding "Name" beside "name" would fail as a
        // duplicate.
        if (!present.contains(slot.column, Qt::CaseInsensitive))
            m_connection.executeSchemaChange(u"alter table %1  add column %2"_s.arg(m_name, definitionOf(slot)));
    }
}

int TableMapping::insert(Record &record) const
{
    const int affected = run(m_insert, record);
    // Gives the record its new key, so that a later `update` or `remove` finds the row. A double
    // holds whole numbers exactly up to 2^53.
    if (m_autoIncrement)
        m_key.field->write(record, double(m_connection.lastInsertRowId()));
    return affected;
}

int TableMapping::update(const Record &record) const
{
    return run(m_update, record);
}

int TableMapping::insertOrOverwrite(const Record &record) const
{
    return run(m_insertOrOverwrite, record);
}

int TableMapping::remove(const Record &record) const
{
    return run(m_delete, record);
}

int TableMapping::run(const Change &change, const Record &record) const
{
    SQLStatement statement(m_connection, change.sql);
    int parameter = 0;
    for (const Slot &slot : change.parameters)
        slot.bind(statement, parameter++, record);
    return statement.execute();
}

void TableMapping::Slot::bind(SQLStatement &statement, int parameter, const Record &record) const
{
    if (text)
        statement.bindText(parameter, record.*text);
    else
        statement.bind(parameter, field->read(record));
}

void TableMapping::insertOrOverwriteAll(const amf::Values &objects) const
{
    // One statement serves all rows. What is bound stays bound from one `execute` to the next, so
    // each row binds only the members it brings.
    SQLStatement statement(m_connection, m_insertOrOverwrite.sql);
    Ref<Record> converter;
    const amf::Traits *traits = nullptr;
    std::vector<std::pair<int, qsizetype>> members; // A parameter, and the position of its member.

    for (const amf::Value &object : objects) {
        if (object.isNull())
            continue;
        // A download has one traits for all rows. Its first checks the class and leaves the defaults bound.
        if (!traits || object.traits().get() != traits) {
            converter = detail::readRecord(object, &m_type);
            traits = object.traits().get();
            members.clear();
            // Binds every slot anew when the layout changes, so that no value from rows of an
            // earlier layout remains. With slots id, name and note and members [name, id],
            // `members` becomes (0,1), (1,0), and note keeps the default of the class.
            for (int parameter = 0; parameter < std::ssize(m_slots); ++parameter) {
                m_slots[parameter].bind(statement, parameter, *converter);
                // Of members with the same name, the last one counts.
                if (const qsizetype position = traits->names.lastIndexOf(m_slots[parameter].field->name());
                    position >= 0)
                    members.emplace_back(parameter, position);
            }
        }
        const amf::Values &values = object.items();
        for (const auto &[parameter, position] : members)
            m_slots[parameter].bind(statement, parameter, values[position], *converter);
        statement.execute();
    }
}

void TableMapping::Slot::bind(SQLStatement &statement, int parameter, const amf::Value &member, Record &converter) const
{
    if (text && member.isNull()) {
        statement.bindText(parameter, {});
    } else if (text && member.kind() == amf::Value::Kind::String) {
        statement.bindText(parameter, member.toText());
    } else {
        // Any other kind, such as a number for a text field, takes the field's own conversion by
        // way of the converter, which here is only a scratch record; its other members do not
        // matter.
        field->write(converter, member);
        bind(statement, parameter, converter);
    }
}

const TableMapping::Slot *TableMapping::slotOf(const QString &resultColumn) const
{
    // Either name will do, so a query may rename a result column to the field's name. The
    // comparison heeds case, and the first slot that fits wins.
    const auto found = std::ranges::find_if(
        m_slots, [&](const Slot &slot) { return slot.column == resultColumn || slot.field->name() == resultColumn; });
    return found == m_slots.end() ? nullptr : &*found;
}

OptionalList<Record> TableMapping::select(const QString &sql, const amf::Values &values) const
{
    SQLStatement statement(m_connection, sql, values);
    // Without a row the answer is no list at all, not an empty one.
    if (!statement.next())
        return {};

    struct Target {
        int column;
        const Slot *slot;
        SQLStatement::ColumnTexts texts; // Used by a text slot only.
    };
    std::vector<Target> targets;
    const QStringList names = statement.columnNames();
    for (int column = 0; column < names.size(); ++column) {
        // A result column that fits no slot is skipped, and a field without a column keeps the
        // value it has in a new record. Matching once here spares a search by name in every row.
        if (const Slot *slot = slotOf(names[column]))
            targets.push_back({column, slot, {}});
    }

    List<Record> records;
    // The first row was already reached by the `next` above, so the loop reads before it moves.
    do {
        Record &record = *records.emplace_back(m_type.create());
        for (auto &[column, slot, texts] : targets) {
            if (slot->text)
                record.*slot->text = statement.text(column, texts);
            else if (slot->date)
                record.*slot->date = statement.date(column);
            else
                slot->field->write(record, statement.value(column));
        }
    } while (statement.next());
    return records;
}

OptionalList<Record> TableMapping::selectAll() const
{
    return select(m_table->findAllSQL().orEmpty());
}

Ref<Record> TableMapping::recordOf(const amf::Value &row) const
{
    Ref<Record> record = m_type.create();
    // Looks members up by column name alone, where `select` would also take the field's name.
    for (const Slot &slot : m_slots)
        slot.field->write(*record, row[slot.column]);
    return record;
}

} // namespace zebo
