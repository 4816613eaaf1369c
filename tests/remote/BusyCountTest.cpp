#include "remote/service/BusyCount.h"

#include "support/Test.h"

namespace zebo::test {
namespace {

/// Runs the steps, "+" a start and "-" an end, and notes where the mask would rise ("up") or fall ("down").
QString maskOf(BusyCount &count, const QString &steps)
{
    QStringList events;
    for (const QChar step : steps) {
        if (step == u'+' ? count.start() : count.end())
            events.append(step == u'+' ? u"up"_s : u"down"_s);
        else
            events.append(u"."_s);
    }
    return events.join(u' ');
}

TEST(BusyCount, OverlappingCallsShareOneShowingAndAnUnmatchedEndChangesNothing)
{
    BusyCount count;
    EXPECT_EQ(maskOf(count, u"++--"_s), "up . . down");
    EXPECT_EQ(count.value(), 0);

    // The calls that come after an end without a start still raise the mask.
    EXPECT_EQ(maskOf(count, u"--+-"_s), ". . up down");
    EXPECT_EQ(count.value(), 0);
}

} // namespace
} // namespace zebo::test
