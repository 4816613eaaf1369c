#pragma once

#include "store/mapper/TableMapping.h"

#include <unordered_map>

namespace zebo {

/// Stores record classes in the code-table file, "Morvane.db". The first use of a class in a run creates its table or
/// adds the columns that it lacks. Changes answer the number of rows affected.
class EntityManager {
public:
    static EntityManager &getInstance();
    static QString DB_PATH();

    /// The record of that key, or none.
    Ref<Record> get(const RecordType &c, const Text &id);
    OptionalList<Record> findAll(const RecordType &c);

    /// Inserts; a key that exists is an error.
    int save(Record &o);
    int update(const Record &o);
    /// Updates a record whose key is set and inserts any other. Only for a class whose key the engine numbers.
    int saveOrUpdate(Record &o);
    /// Inserts, or overwrites the row that has the record's key.
    int saveOrOverwrite(const Record &o);
    int remove(const Record &o);

    /// Maps the class unless it is mapped. A mapping that fails is tried again at the next use.
    ///
    /// The mapping stays here until it is forgotten: all of them by `dropAll` and `setSqlConnection`, and so by every
    /// rollback (`BaseDaoImpl::rollback`); one by `drop`, and so by `BaseDaoImpl::dropTable` given its class. The
    /// reference dies with it. A caller may use it within its own scope, as long as nothing in between rolls back,
    /// drops a table or changes the connection; it keeps none longer, but asks again.
    const TableMapping &loadClass(const RecordType &c);
    /// Forgets a mapping, so the next use creates the table anew if it is gone.
    void drop(const RecordType &c);
    void dropAll();

    /// What the waiter is told of a damaged file, at every use of it until it is replaced.
    static inline const QString DamagedFileMessage = u"本地数据库已损坏,请重新登录以重新下载"_s;

    /// Opened at first use. Once the engine has found the file damaged, every use throws a `DamagedDatabaseError` with
    /// `DamagedFileMessage`, and the file stays as it is: an empty one in its place would pass for a hotel without
    /// menus, rights or options. The file holds nothing but copies of the server's tables, so the next login replaces
    /// it (`replaceDamagedFile`) and its synchronisation fills the new one.
    SQLConnection &sqlConnection();
    /// The connection as it is, damaged or not; none before the first use. For ending a transaction, which must not
    /// stay open whatever became of the file.
    SQLConnection *openConnection() { return m_connection.get(); }
    /// When the engine has found the file damaged: closes the connection, moves the file beside itself
    /// (`LocalDBUtil::setAside`) and has the next use start a new one. Throws a `DatabaseError` when the file stays.
    void replaceDamagedFile();
    /// Whether a damaged file was set aside since the last call.
    bool takeSetAsideFile() { return std::exchange(m_hasSetAsideFile, false); }
    /// Closes the connection and works on the given one; given none, opens the file again at the next use.
    void setSqlConnection(std::unique_ptr<SQLConnection> connection);

private:
    EntityManager() = default;

    std::unique_ptr<SQLConnection> m_connection;
    std::unordered_map<const RecordType *, TableMapping> m_mappings;
    bool m_hasSetAsideFile = false;
};

} // namespace zebo
