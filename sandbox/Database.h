#pragma once

#include "amf/Value.h"

#include <functional>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

namespace zebo::sandbox {

/// The text of a wire value; empty when it has none.
QString text(const amf::Value &value);

/// The wire class name of an entity class.
QString entityName(const QString &recordClass);

/// A day as the hotel's server sends it: its midnight at UTC+8, the server's own zone, whatever the machine's is.
QDateTime dayValue(QDate day);
/// The day of a date that the handheld sends, counted as the server counts its days.
QDate dayOf(const QDateTime &date);

/// The hotel's tables in memory, filled from the data files, and read as wire values. The declared type of a column
/// decides how it travels (see data/schema.sql). A statement that fails throws.
class Database {
public:
    Database();
    ~Database();

    /// Answers how many rows were changed.
    int execute(const std::string &sql, const amf::Values &arguments = {});
    /// Undoes what the work did when it throws.
    void transaction(const std::function<void()> &work);

    /// Arrays, read by position.
    amf::Values rows(const std::string &sql, const amf::Values &arguments = {});
    /// Plain objects whose members are named as the columns are.
    amf::Values keyedRows(const std::string &sql, const amf::Values &arguments = {});
    /// Objects of an entity class ("PosMaster"), whose member `hotelId` is the column `hotel_id`.
    amf::Values entities(const QString &recordClass, const std::string &sql, const amf::Values &arguments = {});

    // The first of the above, or null.
    amf::Value value(const std::string &sql, const amf::Values &arguments = {});
    amf::Value keyedRow(const std::string &sql, const amf::Values &arguments = {});
    amf::Value entity(const QString &recordClass, const std::string &sql, const amf::Values &arguments = {});

    bool exists(const std::string &sql, const amf::Values &arguments = {}) { return !rows(sql, arguments).empty(); }
    QDate businessDate();

private:
    std::unique_ptr<SQLite::Database> m_db;
};

} // namespace zebo::sandbox
