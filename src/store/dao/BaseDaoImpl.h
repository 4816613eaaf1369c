/*
 * Declares the overrides through which typed and untyped callers reach the local tables. The
 * variants that take an `SQLHelper` unpack it into text and values and call the plain ones, so
 * both run the same way. The using declarations keep the base's templates, such as `get<T>(id)`,
 * visible; the overrides of the same names would otherwise hide them.
 */
#pragma once

#include "store/dao/IBaseDao.h"

namespace zebo {

/// The data-access object over `EntityManager` and its one connection. It has no state: make one wherever needed.
class BaseDaoImpl final : public IBaseDao {
public:
    using IBaseDao::findAll;
    using IBaseDao::findShWithClass;
    using IBaseDao::get;

    Ref<Record> get(const RecordType &c, const Text &id) override;
    OptionalList<Record> findAll(const RecordType &c) override;
    PlainRows find(const QString &sql, const amf::Values &params = {}) override;
    PlainRows findByNativeSQL(const QString &sql) override;

    int save(Record &o) override;
    int update(const Record &o) override;
    int saveOrupdate(Record &o) override;
    int saveOrOverwrite(const Record &o) override;
    int del(const Record &o) override;
    int bulkUpdate(const QString &sql, const amf::Values &params = {}) override;
    int dropTable(const QString &sql, const RecordType *c = nullptr) override;
    int count(const QString &sql, const amf::Values &params = {}) override;

    // The text comes from `getSQL`, so a limit and offset set on the helper apply here.
    PlainRows findSh(const SQLHelper &sh) override { return find(sh.getSQL(), sh.values()); }
    int bulkUpdateSh(const SQLHelper &sh) override { return bulkUpdate(sh.getSQL(), sh.values()); }
    int countSh(const SQLHelper &sh) override { return count(sh.getSQL(), sh.values()); }
    OptionalList<Record> findShWithClass(const SQLHelper &sh, const RecordType &c) override;

    void begin() override;
    void commit() override;
    void rollback() override;
};

} // namespace zebo
