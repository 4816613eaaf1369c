/*
 * Checks how `SQLStatement` behaves on one `SQLConnection` when two readers share the same SQL
 * text, and when an index is out of range.
 */
#include "store/db/SQLConnection.h"

#include "support/Test.h"

namespace zebo::test {
namespace {

// An in-memory database lives as long as its connection, so each test gets the rows 1, 2, 3
// afresh.
class Connection : public testing::Test {
protected:
    Connection()
    {
        connection.execute(u"CREATE TABLE numbers (n INTEGER)"_s);
        for (const int n : {1, 2, 3})
            connection.execute(u"INSERT INTO numbers VALUES (?)"_s, {n});
    }

    SQLConnection connection{u":memory:"_s};
};

TEST_F(Connection, AQueryRunsInsideTheReadingOfTheSameQuery)
{
    // Without values and with them: each inner query must leave the outer one at its place and with its bindings.
    for (const amf::Values &outerValues : {amf::Values{}, amf::Values{1}}) {
        const QString sql = outerValues.empty() ? u"SELECT n FROM numbers ORDER BY n"_s
                                                : u"SELECT n FROM numbers WHERE n >= ? ORDER BY n"_s;
        QStringList seen;
        SQLStatement outer(connection, sql, outerValues);
        // Three rows are expected; the bound of 5 ends the loop should an inner query keep setting
        // the outer one back.
        for (int row = 0; row < 5 && outer.next(); ++row) {
            // The inner query starts at the outer row's value: at 2 it reads 2 and 3, giving
            // "2:23".
            const amf::Values innerValues = outerValues.empty() ? amf::Values{} : amf::Values{outer.value(0)};
            QString line = outer.text(0).orEmpty() + u':';
            for (SQLStatement inner(connection, sql, innerValues); inner.next();)
                line += inner.text(0).orEmpty();
            seen.append(line);
        }
        EXPECT_EQ(seen.join(u' '), outerValues.empty() ? u"1:123 2:123 3:123"_s : u"1:123 2:23 3:3"_s);
    }
}

TEST_F(Connection, AParameterOrColumnOutOfRangeIsADatabaseError)
{
    // Indexes start at 0, so 1 is already too far. The refused binds leave the 2 in place, as the
    // last line shows.
    SQLStatement statement(connection, u"SELECT n FROM numbers WHERE n = ?"_s, {2});
    EXPECT_THROW(statement.bind(1, 7), DatabaseError);
    EXPECT_THROW(statement.bindText(-1, "7"), DatabaseError);
    ASSERT_TRUE(statement.next());
    EXPECT_THROW(statement.value(1), DatabaseError);
    EXPECT_THROW(statement.text(1), DatabaseError);
    EXPECT_EQ(statement.text(0), "2");
}

} // namespace
} // namespace zebo::test
