/*
 * Routes record operations to one of several SQLite files, whichever is current. Naming a file
 * through `LocalSQLConnection` makes it current in the single manager, and calls on that manager
 * use it until another is named. Each file entry pairs a connection with the mappings made on it,
 * and `loadMetadata` adds a mapping, and with it the table, when a class is first used there. The
 * choice is shared by all callers, so code that works on several files names the one it means
 * before each use.
 */
#include "store/mapper/LocalEntityManager.h"

#include "store/db/FilePathUtil.h"

#include <QDir>

namespace zebo {

namespace {

QString pathOf(const QString &dbName, QChar separator)
{
    // With '/' as separator, "a/b" comes back as it is, while "Orders" becomes "Orders.db" in the
    // database folder.
    if (dbName.contains(separator))
        return dbName;
    return FilePathUtil::getDBUrl(dbName.contains(u".db") ? dbName : dbName + u".db"_s);
}

} // namespace

LocalEntityManager &LocalEntityManager::getInstance()
{
    static LocalEntityManager instance;
    return instance;
}

const TableMapping &LocalEntityManager::loadMetadata(const RecordType &c)
{
    File &file = currentFile();
    return file.mappings.try_emplace(&c, *file.connection, c, TableMapping::Dialect::NamedFile).first->second;
}

bool LocalEntityManager::hasClass(const RecordType &c) const
{
    return m_current && m_current->mappings.contains(&c);
}

qint64 LocalEntityManager::save(Record &o)
{
    const TableMapping &mapping = loadMetadata(o.recordType());
    if (mapping.keyOf(o).toNumber() > 0)
        return mapping.update(o);
    mapping.insert(o);
    // Asked of the same connection straight after the insert, since it tells of the latest insert
    // there. The mapping has already written this number into the record's key.
    return sqlConnection().lastInsertRowId();
}

int LocalEntityManager::remove(const Record &o)
{
    return loadMetadata(o.recordType()).remove(o);
}

OptionalList<Record> LocalEntityManager::findAll(const RecordType &c)
{
    return loadMetadata(c).selectAll();
}

OptionalList<Record> LocalEntityManager::findByNativeSQL(const QString &sql, const RecordType &c,
                                                         const amf::Values &values)
{
    return loadMetadata(c).select(sql, values);
}

PlainRows LocalEntityManager::execByNativeSQL(const QString &sql, const RecordType &c, const amf::Values &values)
{
    // Called for its effect: it creates the class's table, so that the query may name it.
    loadMetadata(c);
    return sqlConnection().query(sql, values);
}

OptionalList<Record> LocalEntityManager::typeArray(const PlainRows &a, const RecordType &c)
{
    if (!a)
        return {};
    const TableMapping &mapping = loadMetadata(c);
    List<Record> records;
    for (const amf::Value &row : *a)
        records.append(mapping.recordOf(row));
    return records;
}

SQLConnection &LocalEntityManager::sqlConnection()
{
    return *currentFile().connection;
}

LocalEntityManager::File &LocalEntityManager::currentFile()
{
    // Run for its side effect of setting `m_current`.
    if (!m_current)
        LocalSQLConnection::getLocalEntityManager(u"Police.db"_s);
    return *m_current;
}

LocalEntityManager &LocalSQLConnection::getLocalEntityManager(const QString &dbName)
{
    LocalEntityManager &manager = LocalEntityManager::getInstance();
    if (const auto known = manager.m_files.find(dbName); known != manager.m_files.end()) {
        // Entries of a `std::map` keep their address, so this pointer holds while other files are
        // added.
        manager.m_current = &known->second;
        return manager;
    }
    const QString path = pathOf(dbName, QDir::separator());
    // Before the connection opens, which would create a missing file at this path.
    FilePathUtil::copyDBFromOldVersion(path);
    return use(dbName, std::make_unique<SQLConnection>(path));
}

LocalEntityManager &LocalSQLConnection::getLocalEntityManagerAsync(const QString &dbName)
{
    return use(dbName, std::make_unique<SQLConnection>(pathOf(dbName, u'\\'), SQLConnection::AtFirstUse));
}

LocalEntityManager &LocalSQLConnection::use(const QString &dbName, std::unique_ptr<SQLConnection> connection)
{
    LocalEntityManager &manager = LocalEntityManager::getInstance();
    manager.m_current = &manager.m_files[dbName];
    // A name used before may have mappings that refer to the old connection, so they go before the
    // next line destroys it.
    manager.m_current->mappings.clear();
    manager.m_current->connection = std::move(connection);
    return manager;
}

} // namespace zebo
