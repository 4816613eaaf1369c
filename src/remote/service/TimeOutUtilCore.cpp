/*
 * Listens to idle ticks from a source it does not own and raises events when the user has been
 * away long enough. A source has to be set before `startTimeOut` can listen; without one, only the
 * limit is stored. Listening ends when `watch` is renewed.
 */
#include "remote/service/TimeOutUtilCore.h"

#include "base/Decimal.h"

namespace zebo {

namespace {

constexpr int TicksPerSecond = 10;
constexpr int DefaultLimit = 30 * 60 * TicksPerSecond;
constexpr int FirstNotice = 30 * TicksPerSecond;

EventDispatcher<IdleEvent> *idleSource = nullptr;
Lifetime watch;
QDateTime lockedAt;

void onIdle(const IdleEvent &event)
{
    const auto &dispatcher = TimeOutUtilCore::eventDispatcher;
    // Equality, not "at least", keeps this notice from repeating on later ticks.
    if (event.ticks == FirstNotice)
        dispatcher.dispatchEvent({TimeOutUtilCore::IDLE_HANDLER});
    if (TimeOutUtilCore::idleCount <= 0) {
        TimeOutUtilCore::destroyTimeOut();
    } else if (event.ticks >= TimeOutUtilCore::idleCount) {
        // Both events recur with each further tick until input resets the count or the watch ends.
        dispatcher.dispatchEvent({TimeOutUtilCore::POP_TIME_OUT_WND});
        dispatcher.dispatchEvent({TimeOutUtilCore::IDLE_HANDLER});
    }
}

} // namespace

QDateTime TimeOutUtilCore::lockTime()
{
    return lockedAt;
}

void TimeOutUtilCore::setLockTime(const QDateTime &time)
{
    // The new time is stored before the event, and setting an equal time raises none.
    if (std::exchange(lockedAt, time) != time)
        eventDispatcher.dispatchEvent({LOCK_TIME_CHANGED});
}

void TimeOutUtilCore::setSystemManager(EventDispatcher<IdleEvent> *systemManager)
{
    destroyTimeOut();
    idleSource = systemManager;
}

void TimeOutUtilCore::startTimeOut(const Text &seconds)
{
    if (const Decimal limit = Decimal::fromText(seconds); limit.isNumber()) {
        // Capped before the conversion, since a double beyond the int range has no defined result.
        // "90" gives 900 ticks.
        const double ticks = std::min<double>((limit * TicksPerSecond).toDouble(), std::numeric_limits<int>::max());
        idleCount = limit > 0 ? int(ticks) : DefaultLimit;
    }
    if (idleCount <= 0)
        destroyTimeOut();
    else if (idleSource && !idleSource->hasEventListener(IdleEvent::IDLE))
        idleSource->addEventListener(IdleEvent::IDLE, {watch, &onIdle});
}

void TimeOutUtilCore::destroyTimeOut()
{
    watch.renew();
}

} // namespace zebo
