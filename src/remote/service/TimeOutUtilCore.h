#pragma once

#include "base/EventDispatcher.h"
#include "base/Text.h"

#include <QDateTime>

namespace zebo {

/// Raised again and again while the user touches nothing.
struct IdleEvent {
    static inline const QString IDLE = u"idle"_s;

    QString type;
    int ticks = 0; ///< Since the last input, 100 ms each.
};

/// A watch for a user who has walked away. The application does not start it.
class TimeOutUtilCore {
public:
    TimeOutUtilCore() = delete;

    /// The idle limit is reached, or the fault router found the session lost.
    static inline const QString POP_TIME_OUT_WND = u"popTimeOutWnd"_s;
    /// Half a minute without input, and again whenever the limit is reached.
    static inline const QString IDLE_HANDLER = u"idleHandler"_s;
    static inline const QString LOCK_TIME_CHANGED = u"lockTimeChanged"_s;
    static inline EventDispatcher<PlainEvent> eventDispatcher;

    /// The limit in ticks.
    static inline int idleCount = 0;

    static QDateTime lockTime();
    static void setLockTime(const QDateTime &time);

    /// Names the source of the idle ticks, which the caller keeps alive; a watch on the earlier one stops.
    static void setSystemManager(EventDispatcher<IdleEvent> *systemManager);
    /// Starts watching with a limit in seconds: 30 minutes for 0 or less, the earlier limit for a text that is no
    /// number.
    static void startTimeOut(const Text &seconds = {});
    static void destroyTimeOut();
};

} // namespace zebo
