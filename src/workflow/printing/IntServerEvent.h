#pragma once

#include "base/Text.h"

namespace zebo {

/// An interface server could not be reached. The type is `ERROR` followed by the interface code.
struct IntServerEvent {
    static inline const QString ERROR = u"INTSERVER_ERROR"_s;

    QString type;
    QString msg;
};

} // namespace zebo
