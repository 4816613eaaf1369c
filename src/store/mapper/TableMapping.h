#pragma once

#include "record/Record.h"
#include "store/db/SQLConnection.h"

namespace zebo {

class Table;

/// How one record class lies in one table of one file: the mechanism behind both mappers.
///
/// The table is named after the class and has a column per field, unless the class's annotations say otherwise.
class TableMapping {
public:
    enum class Dialect {
        /// The class chooses its key and indexes, and an existing table gains the columns that it lacks.
        CodeTables,
        /// The engine numbers the key, there are no indexes, and an existing table is used as found.
        NamedFile,
    };

    /// Creates the table when missing. Throws an `Error` for a class without a key or with an index key given twice.
    /// The connection must outlive the mapping.
    TableMapping(SQLConnection &connection, const RecordType &type, Dialect dialect);

    const QString &tableName() const { return m_name; }
    /// The table's columns and statement texts.
    const Table &table() const { return *m_table; }
    bool numbersItsKey() const { return m_autoIncrement; }
    amf::Value keyOf(const Record &record) const { return m_key.field->read(record); }

    // Each answers the number of rows affected.

    /// A key that the engine numbers is written back into the record.
    int insert(Record &record) const;
    int update(const Record &record) const;
    /// Inserts the record under its own key; a row that has this key is overwritten where it stands.
    int insertOrOverwrite(const Record &record) const;
    int remove(const Record &record) const;

    /// `insertOrOverwrite` for the wire form of many records, without making a record of each. Nulls are skipped;
    /// what does not read as the class is a `WireTypeError`.
    void insertOrOverwriteAll(const amf::Values &objects) const;

    /// A new record per row, or none without rows. A result column fills the field that it stores or is named like;
    /// other columns are ignored and other fields keep their defaults.
    OptionalList<Record> select(const QString &sql, const amf::Values &values = {}) const;
    OptionalList<Record> selectAll() const;
    /// A new record with every field taken from a plain row.
    Ref<Record> recordOf(const amf::Value &row) const;

private:
    /// A field and its column. Texts and dates, which are nearly all fields, are reached without a detour.
    struct Slot {
        const Field *field = nullptr;
        QString column;
        QString type;
        Text Record::*text = nullptr;
        QDateTime Record::*date = nullptr;

        void bind(SQLStatement &statement, int parameter, const Record &record) const;
        /// Binds a wire value as the field would take it, using the record for anything that needs converting.
        void bind(SQLStatement &statement, int parameter, const amf::Value &member, Record &converter) const;
    };
    /// A statement text and the slots of its parameters, in order.
    struct Change {
        QString sql;
        std::vector<Slot> parameters;
    };

    void describeSlots();
    void describeStatements();
    QString definitionOf(const Slot &slot) const;
    QList<Text> indexStatements() const;
    void addMissingColumns() const;
    const Slot *slotOf(const QString &resultColumn) const;
    int run(const Change &change, const Record &record) const;

    SQLConnection &m_connection;
    const RecordType &m_type;
    Dialect m_dialect;
    QString m_name;
    Ref<Table> m_table;

    std::vector<Slot> m_slots;   ///< All fields, in their order.
    std::vector<Slot> m_columns; ///< The same without the key.
    Slot m_key;
    bool m_autoIncrement = false;
    Change m_insert, m_update, m_insertOrOverwrite, m_delete;
};

} // namespace zebo
