#pragma once

#include <QDateTime>
#include <QTimeZone>

/// Dates as texts. An absent date is the empty text.
///
/// The hotel's server counts its days and writes its times at UTC+8, whatever zone the device is set to: a business
/// date arrives as midnight there, which is still the day before on a device west of it. So every text that names a
/// date for the server is written here in the server's time, and the rest in the device's.
namespace zebo::DateFormat {

/// UTC+8, without summer time.
QTimeZone serverZone();
/// "2021-03-07 09:05:09" in the server's time: a date of a record's JSON text.
QString serverDateTime(const QDateTime &date);
/// "2021-03-07" in the server's time: the business day of a date, wherever it is named to the server or compared.
QString businessDay(const QDateTime &date);

// In the device's local time.

/// "20210307"
QString compactDay(const QDateTime &date);
/// "03-07 15:50:07"
QString monthDayTime(const QDateTime &date);

} // namespace zebo::DateFormat
