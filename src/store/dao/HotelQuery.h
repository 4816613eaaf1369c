#pragma once

#include "session/UserManager.h"
#include "store/dao/BaseDaoImpl.h"
#include "store/mapper/EntityManager.h"

namespace zebo {

/// A query over one hotel's rows of the code table of `T`:
///
///     HotelQuery<CodeBase>().active().where("parentCode=?", list).all("listOrder,code")
///
/// Statement text is taken as literals only, so a value can enter in no other way than bound. A table is named like
/// its class. Rows that the order leaves tied come as the server sent them.
///
/// Building a query, a read too, maps every class that it names, its own and each joined one: a missing table is
/// created then, and an older one gains the columns it lacks. So a query over a code table that has not come yet finds
/// no rows instead of failing; the menus of an outlet rely on it for their names, which may never have come.
template <class T>
class HotelQuery {
public:
    explicit HotelQuery(const Text &hotelGroupId = UserManager::getHotelGroupId(),
                        const Text &hotelId = UserManager::getHotelId())
        : m_table(mappedTable<T>())
        , m_columns(m_table + u".*"_s)
        , m_from(m_table)
        , m_conditions(u" WHERE %1.hotelGroupId=? and %1.hotelId=?"_s.arg(m_table))
    {
        m_conditions.insertValue(hotelGroupId).insertValue(hotelId);
    }

    HotelQuery &select(const char *columns)
    {
        m_columns = QLatin1String(columns);
        return *this;
    }

    /// Joins the same hotel's rows of another table, created when missing; `kind` is "JOIN" or "LEFT JOIN".
    template <class Other>
    HotelQuery &join(const char *condition, const char *kind = "JOIN")
    {
        m_from += u" %1 %2 ON %2.hotelGroupId=%3.hotelGroupId and %2.hotelId=%3.hotelId and %4"_s.arg(
            QLatin1String(kind), mappedTable<Other>(), m_table, QLatin1String(condition));
        return *this;
    }

    /// A condition, with a value for each "?".
    HotelQuery &where(const char *condition, const auto &...values)
    {
        m_conditions.appendSql(u" and (%1)"_s.arg(QLatin1String(condition)));
        (m_conditions.insertValue(values), ...);
        return *this;
    }

    HotelQuery &whereIf(bool applies, const char *condition, const auto &...values)
    {
        return applies ? where(condition, values...) : *this;
    }

    /// Without codes, no condition.
    HotelQuery &whereIn(const char *column, const QStringList &codes)
    {
        m_conditions.appendInSql(u" and "_s + QLatin1String(column), amf::Values(codes.begin(), codes.end()));
        return *this;
    }

    /// The rows of `T` that are not halted.
    HotelQuery &active()
    {
        m_conditions.appendSql(u" and %1.isHalt='F'"_s.arg(m_table));
        return *this;
    }

    /// The rows as records; none without rows.
    template <class Result = T>
    OptionalList<Result> all(const char *order = nullptr) const
    {
        // Without the row id, the engine would answer in the order of whichever index it takes.
        const QString orderBy = (order ? QLatin1String(order) + u',' : QString()) + m_table + u".rowid"_s;
        SQLHelper statement(u"SELECT %1 FROM %2%3 ORDER BY %4"_s.arg(m_columns, m_from, m_conditions.sql(), orderBy));
        for (const amf::Value &value : m_conditions.values())
            statement.insertValue(value);
        return BaseDaoImpl().findShWithClass<Result>(statement);
    }

    Ref<T> first() const { return orEmpty(all()).value(0); }

private:
    /// The name of the class's table, which exists from then on.
    template <class Stored>
    static QString mappedTable()
    {
        return EntityManager::getInstance().loadClass(Stored::staticType()).tableName();
    }

    QString m_table;
    QString m_columns;
    QString m_from;
    SQLHelper m_conditions;
};

} // namespace zebo
