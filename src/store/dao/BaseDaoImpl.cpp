/*
 * Passes record operations to the shared `EntityManager` and statement texts to the one connection
 * it holds. Since the objects of this class share that connection, a `begin` through one also
 * covers what another writes before the `commit`. Failures are not caught here but reach the
 * caller as thrown.
 */
#include "store/dao/BaseDaoImpl.h"

#include "store/mapper/EntityManager.h"

#include <QRegularExpression>

namespace zebo {

namespace {

EntityManager &manager()
{
    return EntityManager::getInstance();
}

SQLConnection &connection()
{
    return manager().sqlConnection();
}

} // namespace

Ref<Record> BaseDaoImpl::get(const RecordType &c, const Text &id)
{
    return manager().get(c, id);
}

OptionalList<Record> BaseDaoImpl::findAll(const RecordType &c)
{
    return manager().findAll(c);
}

PlainRows BaseDaoImpl::find(const QString &sql, const amf::Values &params)
{
    return connection().query(sql, params);
}

PlainRows BaseDaoImpl::findByNativeSQL(const QString &sql)
{
    // A doubled quote does not end a literal, so 'O''Neil' is one match. Double-quoted text counts
    // as a value too, so a column name cannot be quoted here.
    static const QRegularExpression literal(uR"('(?:[^']|'')*'|"(?:[^"]|"")*")"_s);
    amf::Values values;
    for (const QRegularExpressionMatch &match : literal.globalMatch(sql)) {
        const QString quote = match.captured().first(1);
        values.emplace_back(match.captured().sliced(1).chopped(1).replace(quote + quote, quote));
    }
    // The literals are lifted out before the underscores go, so a value keeps its own:
    // `hotel_id='A_1'` becomes `hotelid=?` with A_1 bound, and SQLite matches column names in any
    // letter case.
    return find(QString(sql).replace(literal, u"?"_s).remove(u'_'), values);
}

int BaseDaoImpl::save(Record &o)
{
    return manager().save(o);
}

int BaseDaoImpl::update(const Record &o)
{
    return manager().update(o);
}

int BaseDaoImpl::saveOrupdate(Record &o)
{
    return manager().saveOrUpdate(o);
}

int BaseDaoImpl::saveOrOverwrite(const Record &o)
{
    return manager().saveOrOverwrite(o);
}

int BaseDaoImpl::del(const Record &o)
{
    return manager().remove(o);
}

int BaseDaoImpl::bulkUpdate(const QString &sql, const amf::Values &params)
{
    return connection().execute(sql, params);
}

int BaseDaoImpl::dropTable(const QString &sql, const RecordType *c)
{
    const int affected = connection().executeSchemaChange(sql);
    // Reached only after the drop succeeded; when it throws, the manager's mapping is left as it
    // was.
    if (c)
        manager().drop(*c);
    return affected;
}

int BaseDaoImpl::count(const QString &sql, const amf::Values &params)
{
    SQLStatement statement(connection(), sql, params);
    return statement.next() ? fromValue<int>(statement.value(0)) : 0;
}

OptionalList<Record> BaseDaoImpl::findShWithClass(const SQLHelper &sh, const RecordType &c)
{
    return manager().loadClass(c).select(sh.getSQL(), sh.values());
}

void BaseDaoImpl::begin()
{
    connection().execute(u"BEGIN"_s);
}

void BaseDaoImpl::commit()
{
    connection().execute(u"COMMIT"_s);
}

void BaseDaoImpl::rollback()
{
    // Tables that were created or widened within the transaction go with it.
    manager().dropAll();
    // Also on a file found damaged, whose uses all fail until it is replaced.
    SQLConnection *open = manager().openConnection();
    // SQLite refuses a ROLLBACK outside a transaction, and within `transact` that error would
    // replace the one being passed on.
    if (open && open->inTransaction())
        open->executeSchemaChange(u"ROLLBACK"_s);
}

} // namespace zebo
