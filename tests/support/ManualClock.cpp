/*
 * Keeps scheduled callbacks ordered by due time and runs them on the caller's stack when the test
 * advances the time.
 */
#include "support/ManualClock.h"

namespace zebo::test {

ManualClock::ManualClock()
    : m_start(QDateTime(QDate(2021, 3, 7), QTime(4, 0), Qt::UTC).toLocalTime())
{
    Clock::setSource(this);
}

ManualClock::~ManualClock()
{
    Clock::setSource(nullptr);
}

void ManualClock::advance(milliseconds time)
{
    const milliseconds end = m_elapsed + time;
    // The map is read afresh each round and the entry taken out first, since a callback may
    // schedule more: during `advance(5s)`, one due at 2s that schedules another 1s later sees it
    // run at 3s.
    while (!m_pending.empty() && m_pending.begin()->first <= end) {
        const auto due = m_pending.extract(m_pending.begin());
        m_elapsed = due.key();
        catchUncaught(due.mapped());
    }
    m_elapsed = end;
}

std::optional<milliseconds> ManualClock::nextDue()
{
    std::erase_if(m_pending, [](const auto &entry) { return !entry.second.isAlive(); });
    return m_pending.empty() ? std::nullopt : std::optional(m_pending.begin()->first - m_elapsed);
}

void ManualClock::schedule(milliseconds delay, Callback<> callback)
{
    m_pending.emplace(m_elapsed + delay, std::move(callback));
}

} // namespace zebo::test
