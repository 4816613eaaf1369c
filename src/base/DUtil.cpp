/*
 * Shifts dates by passing hours down to minutes and minutes to seconds, so rounding happens once,
 * and keeps one stored server timestamp that does not tick on.
 */
#include "base/DUtil.h"

#include "base/Clock.h"

#include <cmath>

namespace zebo::DUtil {

namespace {

qint64 lastTimestamp = 0;

} // namespace

void setLastTimestamp(double timestamp)
{
    lastTimestamp = std::llround(timestamp);
}

QDateTime serverTime()
{
    return lastTimestamp == 0 ? localTime() : QDateTime::fromMSecsSinceEpoch(lastTimestamp);
}

QDateTime localTime()
{
    return Clock::now();
}

QDateTime addHours(const QDateTime &date, double hrs)
{
    return addMinutes(date, hrs * 60);
}

QDateTime addMinutes(const QDateTime &date, double mins)
{
    return addSeconds(date, mins * 60);
}

QDateTime addSeconds(const QDateTime &date, double secs)
{
    // 1.5 hours arrive as 5400 seconds and add 5,400,000 ms.
    return date.addMSecs(std::llround(secs * 1000));
}

} // namespace zebo::DUtil
