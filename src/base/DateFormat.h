#pragma once

#include <QDateTime>

/// Dates as texts, in the device's local time. An absent date is the empty text.
namespace zebo::DateFormat {

/// "2021-03-07"
QString day(const QDateTime &date);
/// "20210307"
QString compactDay(const QDateTime &date);
/// "03-07 15:50:07"
QString monthDayTime(const QDateTime &date);

} // namespace zebo::DateFormat
