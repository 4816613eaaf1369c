#pragma once

#include "store/dao/SQLHelper.h"
#include "store/db/SQLConnection.h"
#include "store/mapper/ListCast.h"

namespace zebo {

/// Reads and writes the code tables. Lists are none instead of empty, changes answer the number of rows affected,
/// values are bound by position, and a failure is an `Error`.
class IBaseDao {
public:
    virtual ~IBaseDao() = default;

    virtual Ref<Record> get(const RecordType &c, const Text &id) = 0;
    virtual OptionalList<Record> findAll(const RecordType &c) = 0;
    virtual PlainRows find(const QString &sql, const amf::Values &params = {}) = 0;
    /// Binds the text's quoted literals as values and drops its underscores, so `hotel_id` finds `hotelId`.
    virtual PlainRows findByNativeSQL(const QString &sql) = 0;

    virtual int save(Record &o) = 0;
    virtual int update(const Record &o) = 0;
    /// Only for a class whose key the engine numbers.
    virtual int saveOrupdate(Record &o) = 0;
    /// Inserts, or overwrites the row that has the record's key.
    virtual int saveOrOverwrite(const Record &o) = 0;
    virtual int del(const Record &o) = 0;
    virtual int bulkUpdate(const QString &sql, const amf::Values &params = {}) = 0;
    /// Runs a drop statement; the next use of the class, if one is given, creates its table again.
    virtual int dropTable(const QString &sql, const RecordType *c = nullptr) = 0;
    /// The first column of the first row; 0 without a row.
    virtual int count(const QString &sql, const amf::Values &params = {}) = 0;

    virtual PlainRows findSh(const SQLHelper &sh) = 0;
    virtual int bulkUpdateSh(const SQLHelper &sh) = 0;
    virtual int countSh(const SQLHelper &sh) = 0;
    /// A record per row, its fields filled from the columns of the same names. Only the table of `c` is sure to exist.
    virtual OptionalList<Record> findShWithClass(const SQLHelper &sh, const RecordType &c) = 0;

    // A transaction covers the statements of every data-access object, and does not nest.
    virtual void begin() = 0;
    virtual void commit() = 0;
    /// Also right after a failure on which the engine has rolled back by itself, as it may on a full disk.
    virtual void rollback() = 0;

    template <class T>
    Ref<T> get(const Text &id)
    {
        return std::static_pointer_cast<T>(get(T::staticType(), id));
    }

    template <class T>
    OptionalList<T> findAll()
    {
        return listCast<T>(findAll(T::staticType()));
    }

    template <class T>
    OptionalList<T> findShWithClass(const SQLHelper &sh)
    {
        return listCast<T>(findShWithClass(sh, T::staticType()));
    }

    /// Does the work all or nothing, and passes on what it throws.
    void transact(const auto &work)
    {
        begin();
        try {
            work();
            commit();
        } catch (...) {
            rollback();
            throw;
        }
    }
};

} // namespace zebo
