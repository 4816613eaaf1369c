/*
 * Keeps one bus, built on first use. A name whose listener's owner is gone counts as free, and
 * real ids start at 1, so 0 is unambiguous.
 */
#include "base/EventLocator.h"

namespace zebo {

EventLocator &EventLocator::getInstance()
{
    static EventLocator instance;
    return instance;
}

EventLocator::ListenerId EventLocator::registerListener(const QString &eventname, Callback<CommonEvent> func)
{
    return hasEventListener(eventname) ? 0 : m_dispatcher.addEventListener(eventname, std::move(func));
}

} // namespace zebo
