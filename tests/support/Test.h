#pragma once

// What every test file includes: GoogleTest with its matchers, readable failure messages, the clock and the device.

#include "amf/Value.h"
#include "base/Decimal.h"
#include "support/Environment.h"
#include "support/ManualClock.h"

#include <gmock/gmock.h>

#include <ostream>

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QDateTime &date, std::ostream *out);

namespace zebo {

void PrintTo(const Text &text, std::ostream *out);
void PrintTo(const Decimal &number, std::ostream *out);

namespace amf {
void PrintTo(const Value &value, std::ostream *out);
}

namespace test {

/// Matches a `QString` that contains the part.
MATCHER_P(HasText, part, "")
{
    return arg.contains(QString(part));
}

} // namespace test

} // namespace zebo
