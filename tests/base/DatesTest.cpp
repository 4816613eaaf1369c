#include "base/DUtil.h"
#include "base/DateFormat.h"
#include "support/Test.h"

#include <ctime>

namespace zebo::test {
namespace {

const QDateTime Evening(QDate(2021, 3, 6), QTime(16, 5, 9), Qt::UTC);

TEST(Dates, AreWrittenInTheTimeOfTheDevice)
{
    EXPECT_EQ(DateFormat::compactDay(Evening), "20210307");
    EXPECT_EQ(DateFormat::monthDayTime(Evening.addSecs(-3600)), "03-06 23:05:09");
    EXPECT_EQ(DateFormat::compactDay({}), "");
}

TEST(Dates, ForTheServerAreWrittenInItsTimeOnAnyDevice)
{
    const QDateTime midnight = QDate(2026, 12, 29).startOfDay(DateFormat::serverZone());
    for (const char *zone : {"CST-8", "UTC0", "PST8", "JST-9", "NZST-12"}) {
        qputenv("TZ", zone);
        tzset();
        const QDateTime local = midnight.toLocalTime();
        EXPECT_EQ(DateFormat::businessDay(local), "2026-12-29") << zone;
        EXPECT_EQ(DateFormat::businessDay(local.addSecs(-1)), "2026-12-28") << zone;
        EXPECT_EQ(DateFormat::serverDateTime(local.addSecs(-1)), "2026-12-28 23:59:59") << zone;
    }
    EXPECT_EQ(DateFormat::businessDay({}), "");
    EXPECT_EQ(DateFormat::serverDateTime({}), "");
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
