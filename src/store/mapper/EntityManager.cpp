/*
 * Owns the connection to the code-table file and one mapping per record class, and hands each
 * operation on a record to the mapping of its class. The record operations pass through
 * `loadClass`, which asks `sqlConnection` each time, so the file is opened at first need and its
 * damage checked even for a class already mapped. Mappings refer to the connection, so they are
 * dropped before it is replaced or closed.
 */
#include "store/mapper/EntityManager.h"

#include "record/vo/Table.h"
#include "store/db/LocalDBUtil.h"

namespace zebo {

EntityManager &EntityManager::getInstance()
{
    static EntityManager instance;
    return instance;
}

QString EntityManager::DB_PATH()
{
    return LocalDBUtil::getDBPath();
}

Ref<Record> EntityManager::get(const RecordType &c, const Text &id)
{
    const TableMapping &mapping = loadClass(c);
    const List<Record> found = orEmpty(mapping.select(mapping.table().getSQL().orEmpty(), {id}));
    if (found.size() > 1)
        throw Error(u"reduplicate id "_s);
    return found.value(0);
}

OptionalList<Record> EntityManager::findAll(const RecordType &c)
{
    return loadClass(c).selectAll();
}

int EntityManager::save(Record &o)
{
    return loadClass(o.recordType()).insert(o);
}

int EntityManager::update(const Record &o)
{
    return loadClass(o.recordType()).update(o);
}

int EntityManager::saveOrUpdate(Record &o)
{
    const TableMapping &mapping = loadClass(o.recordType());
    if (!mapping.numbersItsKey())
        throw Error(u"can't distinguish  save or update "_s);
    // A key of 0 inserts; any other number, say 7, updates, and if no row has that key, nothing is
    // inserted and 0 is answered.
    return mapping.keyOf(o).toNumber() != 0 ? mapping.update(o) : mapping.insert(o);
}

int EntityManager::saveOrOverwrite(const Record &o)
{
    return loadClass(o.recordType()).insertOrOverwrite(o);
}

int EntityManager::remove(const Record &o)
{
    return loadClass(o.recordType()).remove(o);
}

const TableMapping &EntityManager::loadClass(const RecordType &c)
{
    // The mapping's constructor creates the table, and runs only for a class without an entry;
    // when it throws, no entry stays.
    return m_mappings.try_emplace(&c, sqlConnection(), c, TableMapping::Dialect::CodeTables).first->second;
}

void EntityManager::drop(const RecordType &c)
{
    m_mappings.erase(&c);
}

void EntityManager::dropAll()
{
    m_mappings.clear();
}

SQLConnection &EntityManager::sqlConnection()
{
    if (!m_connection) {
        m_connection = LocalDBUtil::getDBConnection();
        m_connection->setMessageWhenDamaged(DamagedFileMessage);
    }
    // Tables that still read well would give the shift half its menus, rights and options: every use fails alike.
    if (m_connection->isDamaged())
        throw DamagedDatabaseError(DamagedFileMessage);
    return *m_connection;
}

void EntityManager::replaceDamagedFile()
{
    if (!m_connection || !m_connection->isDamaged())
        return;
    // A copy, because `path()` refers into the connection that is destroyed next.
    const QString path = m_connection->path();
    setSqlConnection({});
    LocalDBUtil::setAside(path);
    // Set last, so that a move that throws does not report a file as set aside.
    m_hasSetAsideFile = true;
}

void EntityManager::setSqlConnection(std::unique_ptr<SQLConnection> connection)
{
    dropAll();
    m_connection = std::move(connection);
}

} // namespace zebo
