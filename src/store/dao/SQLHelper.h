#pragma once

#include "amf/Value.h"

namespace zebo {

/// Builds a statement: its text, and the values for the "?" marks of the text in their order.
class SQLHelper final {
public:
    static constexpr int NoLimit = -1;

    explicit SQLHelper(const Text &subSql = {})
        : m_sql(subSql.orEmpty())
    {
    }

    SQLHelper &appendSql(const Text &subSql);
    SQLHelper &insertValue(amf::Value obj);
    /// Appends the text and " IN(?,?) " with a mark per value; nothing without values.
    SQLHelper &appendInSql(const QString &preInSql, const amf::Values &objs);
    /// Appends " and ( 1=2", the text once per value, and ") "; nothing without values.
    SQLHelper &appendOrSql(const QString &singleOrSql, const amf::Values &objs);
    SQLHelper &clear();

    const QString &sql() const { return m_sql; }
    /// Empties the values too.
    void setSql(const QString &sql);
    const amf::Values &values() const { return m_values; }

    // A number below `NoLimit` is ignored.
    void setFirstResult(int firstResult);
    void setMaxResults(int maxResults);

    /// Whether `getCountSQL` counts the rows of the text; otherwise the text is a count already.
    bool nesting() const { return m_nesting; }
    void setNesting(bool nesting) { m_nesting = nesting; }

    /// The text with one blank for every run of white space, then its limit and offset.
    QString getSQL() const;
    QString getCountSQL() const;

private:
    QString m_sql;
    amf::Values m_values;
    int m_firstResult = NoLimit;
    int m_maxResults = NoLimit;
    bool m_nesting = false;
};

} // namespace zebo
