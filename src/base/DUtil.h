#pragma once

#include <QDateTime>

/// Date arithmetic, and the time of the server's last message.
namespace zebo::DUtil {

/// In milliseconds since 1970; 0 for none.
void setLastTimestamp(double timestamp);
/// The moment of the last timestamp, however long ago; the device's time while there is none.
QDateTime serverTime();
QDateTime localTime();

// An amount may be fractional or negative. An absent date stays absent.
QDateTime addHours(const QDateTime &date, double hrs);
QDateTime addMinutes(const QDateTime &date, double mins);
QDateTime addSeconds(const QDateTime &date, double secs);

} // namespace zebo::DUtil
