#pragma once

#include "amf/Value.h"

namespace zebo {

/// A date in the device's time zone, as the print server reads it: "Sat Feb 1 09:30:00 GMT+0800 2020".
QString dateText(const QDateTime &date);

/// Any wire value as one line of JSON. A date becomes its `dateText`; bytes and not-a-number become null.
QString jsonText(const amf::Value &value);

} // namespace zebo
