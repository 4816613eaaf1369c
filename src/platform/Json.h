#pragma once

#include "base/Text.h"

#include <QJsonValue>

namespace zebo::Json {

/// Reads any one JSON value, a bare text or number too. Throws an `Error` with the parser's message.
QJsonValue parse(const QByteArray &document);

/// A text, number or truth value as text; absent for anything else.
Text text(const QJsonValue &value);

} // namespace zebo::Json
