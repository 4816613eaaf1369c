#pragma once

#include "base/Text.h"

namespace zebo {

/// What `AssetsUtil` tells of a check or an update of the asset pack.
struct AssetsEvent {
    static inline const QString CHECK_RESULT = u"checkResult"_s;
    static inline const QString CHECK_FAULT = u"checkFault"_s;
    static inline const QString UPDATE_RESULT = u"updateResult"_s;
    static inline const QString UPDATE_FAULT = u"updateFault"_s;
    static inline const QString UPDATE_PROGRESS = u"updateProgress"_s;

    QString type;
    bool bubbles = false;
    bool cancelable = false;
    int progressValue = 0; ///< With `UPDATE_PROGRESS`: the percentage loaded, rounded down.
    Text name;
    bool available = false; ///< With `CHECK_RESULT`: whether an update is due.
    bool force = false;
};

} // namespace zebo
