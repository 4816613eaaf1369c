#include "base/DateFormat.h"

namespace zebo::DateFormat {

QString day(const QDateTime &date)
{
    return date.toLocalTime().toString(u"yyyy-MM-dd");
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
