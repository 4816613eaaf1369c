/*
 * Formats dates by first moving them into a zone: fixed UTC+8 for the server's texts, the device's
 * for the others.
 */
#include "base/DateFormat.h"

namespace zebo::DateFormat {

namespace {

QString inServerTime(const QDateTime &date, QStringView format)
{
    // 16:30 UTC on 6 March is 00:30 here, so its business day is the 7th.
    return date.isValid() ? date.toTimeZone(serverZone()).toString(format) : QString();
}

} // namespace

QTimeZone serverZone()
{
    return QTimeZone(8 * 3600);
}

QString serverDateTime(const QDateTime &date)
{
    return inServerTime(date, u"yyyy-MM-dd HH:mm:ss");
}

QString businessDay(const QDateTime &date)
{
    return inServerTime(date, u"yyyy-MM-dd");
}

QString compactDay(const QDateTime &date)
{
    return date.toLocalTime().toString(u"yyyyMMdd");
}

QString monthDayTime(const QDateTime &date)
{
    return date.toLocalTime().toString(u"MM-dd HH:mm:ss");
}

} // namespace zebo::DateFormat
