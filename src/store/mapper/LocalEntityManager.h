#pragma once

#include "store/mapper/TableMapping.h"

#include <map>

namespace zebo {

/// Stores record classes in whichever file was named last, each under an integer key that the engine gives.
/// Every file has mappings of its own; the first use of a class on a file creates its table there.
class LocalEntityManager {
public:
    static LocalEntityManager &getInstance();

    const TableMapping &loadMetadata(const RecordType &c);
    bool hasClass(const RecordType &c) const;

    /// Updates a record whose key is above 0 and answers the number of rows affected. Inserts any other, sets its key
    /// and answers that.
    qint64 save(Record &o);
    int remove(const Record &o);

    OptionalList<Record> findAll(const RecordType &c);
    OptionalList<Record> findByNativeSQL(const QString &sql, const RecordType &c, const amf::Values &values = {});
    PlainRows execByNativeSQL(const QString &sql, const RecordType &c, const amf::Values &values = {});
    OptionalList<Record> typeArray(const PlainRows &a, const RecordType &c);

    /// The current file; "Police.db" while none was named.
    SQLConnection &sqlConnection();

private:
    friend class LocalSQLConnection;

    struct File {
        std::unique_ptr<SQLConnection> connection;
        std::map<const RecordType *, TableMapping> mappings;
    };

    LocalEntityManager() = default;
    File &currentFile();

    std::map<QString, File> m_files; ///< By the name as the caller gave it.
    File *m_current = nullptr;
};

/// Points the one `LocalEntityManager` at a file. A name is a path when it holds a separator; otherwise it lies in the
/// database folder, with ".db" added unless it has that.
class LocalSQLConnection {
public:
    LocalSQLConnection() = delete;

    /// Opens the file at the first call with that name, after taking it over from an older installation.
    static LocalEntityManager &getLocalEntityManager(const QString &dbName);
    /// Returns without touching the disk: the file is opened anew by the next statement, and is never taken over.
    /// Only a backslash makes the name a path.
    static LocalEntityManager &getLocalEntityManagerAsync(const QString &dbName);

private:
    static LocalEntityManager &use(const QString &dbName, std::unique_ptr<SQLConnection> connection);
};

} // namespace zebo
