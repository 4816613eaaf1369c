#include "base/DUtil.h"
#include "base/DateFormat.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

const QDateTime Evening(QDate(2021, 3, 6), QTime(16, 5, 9), Qt::UTC);

TEST(Dates, AreWrittenInTheTimeOfTheDevice)
{
    EXPECT_EQ(DateFormat::day(Evening), "2021-03-07");
    EXPECT_EQ(DateFormat::compactDay(Evening), "20210307");
    EXPECT_EQ(DateFormat::monthDayTime(Evening.addSecs(-3600)), "03-06 23:05:09");
    EXPECT_EQ(DateFormat::day({}), "");
}

TEST(Dates, MoveByFractionsAndStayAbsent)
{
    EXPECT_EQ(Evening.msecsTo(DUtil::addHours(Evening, -1.5)), -5'400'000);
    EXPECT_FALSE(DUtil::addHours({}, 1).isValid());
}

TEST(Dates, ServerTimeStandsAtTheLastTimestamp)
{
    ManualClock clock;
    EXPECT_EQ(DUtil::serverTime(), clock.now());
    DUtil::setLastTimestamp(double(Evening.toMSecsSinceEpoch()));
    clock.advance(1min);
    EXPECT_EQ(DUtil::serverTime(), Evening);
}

} // namespace
} // namespace zebo::test
