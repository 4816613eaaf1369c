/*
 * Feeds idle tick counts through a private dispatcher and compares the names of the events that
 * the time-out code sends for each count.
 */
#include "remote/service/TimeOutUtilCore.h"

#include "support/Test.h"

namespace zebo::test {
namespace {

TEST(TimeOutUtilCore, NotesHalfAMinuteAndThenEveryTickFromTheLimitOn)
{
    QStringList events;
    for (const QString &type : {TimeOutUtilCore::POP_TIME_OUT_WND, TimeOutUtilCore::IDLE_HANDLER})
        TimeOutUtilCore::eventDispatcher.addEventListener(type, [&events, type] { events.append(type); });
    EventDispatcher<IdleEvent> source;
    const auto eventsAt = [&](int ticks) {
        source.dispatchEvent({IdleEvent::IDLE, ticks});
        // Emptying the list here keeps one tick's events out of the next expectation.
        return std::exchange(events, {}).join(u' ');
    };

    TimeOutUtilCore::setSystemManager(&source);
    TimeOutUtilCore::startTimeOut();
    EXPECT_EQ(TimeOutUtilCore::idleCount, 18000);
    TimeOutUtilCore::startTimeOut("60");
    // A limit that is no number leaves the earlier one standing: "60" still puts the first
    // popTimeOutWnd at 600 ticks, ten to a second.
    TimeOutUtilCore::startTimeOut("soon");

    EXPECT_EQ(eventsAt(300), "idleHandler");
    EXPECT_EQ(eventsAt(599), "");
    EXPECT_EQ(eventsAt(600), "popTimeOutWnd idleHandler");
    EXPECT_EQ(eventsAt(601), "popTimeOutWnd idleHandler");
    TimeOutUtilCore::destroyTimeOut();
    EXPECT_EQ(eventsAt(602), "");
}

} // namespace
} // namespace zebo::test
