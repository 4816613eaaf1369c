/*
 * Collects statement text and its values side by side, then renders them with an optional limit
 * and offset. Each mark added to the text needs its value added in the same order.
 */
#include "store/dao/SQLHelper.h"

namespace zebo {

SQLHelper &SQLHelper::appendSql(const Text &subSql)
{
    m_sql += subSql.orEmpty();
    return *this;
}

SQLHelper &SQLHelper::insertValue(amf::Value obj)
{
    m_values.push_back(std::move(obj));
    return *this;
}

SQLHelper &SQLHelper::appendInSql(const QString &preInSql, const amf::Values &objs)
{
    // Without values the filter is left out, so the statement then finds all rows, not none.
    if (!objs.empty()) {
        // Three values give " IN(?,?,?) ": one mark, then two repeats.
        m_sql += preInSql + u" IN(?"_s + u",?"_s.repeated(std::ssize(objs) - 1) + u") "_s;
        m_values.insert(m_values.end(), objs.begin(), objs.end());
    }
    return *this;
}

SQLHelper &SQLHelper::appendOrSql(const QString &singleOrSql, const amf::Values &objs)
{
    if (!objs.empty()) {
        // The false 1=2 lets each repeat start with its own "or": " or code=?" with two values
        // gives " and ( 1=2 or code=? or code=?) ".
        m_sql += u" and ( 1=2"_s + singleOrSql.repeated(std::ssize(objs)) + u") "_s;
        m_values.insert(m_values.end(), objs.begin(), objs.end());
    }
    return *this;
}

SQLHelper &SQLHelper::clear()
{
    // Resets limit, offset and nesting as well, which `setSql` keeps.
    return *this = SQLHelper();
}

void SQLHelper::setSql(const QString &sql)
{
    m_sql = sql;
    m_values.clear();
}

void SQLHelper::setFirstResult(int firstResult)
{
    if (firstResult >= NoLimit)
        m_firstResult = firstResult;
}

void SQLHelper::setMaxResults(int maxResults)
{
    if (maxResults >= NoLimit)
        m_maxResults = maxResults;
}

QString SQLHelper::getSQL() const
{
    QString text = m_sql.simplified();
    // The engine takes no offset without a limit, and reads -1 as none.
    if (m_maxResults != NoLimit || m_firstResult != NoLimit)
        text += u" LIMIT "_s + QString::number(m_maxResults);
    // An offset of 20 alone gives " LIMIT -1 OFFSET 20".
    if (m_firstResult != NoLimit)
        text += u" OFFSET "_s + QString::number(m_firstResult);
    return text;
}

QString SQLHelper::getCountSQL() const
{
    return m_nesting ? u"SELECT COUNT(*) FROM ( %1 ) tab"_s.arg(m_sql.simplified()) : m_sql.simplified();
}

} // namespace zebo
