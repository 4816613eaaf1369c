#pragma once

#include <QString>

namespace zebo {

/// Writes one diagnostic line, under the logging category "zebo". Never give it a password, token or payment code.
void consoleLine(const QString &line);

} // namespace zebo
