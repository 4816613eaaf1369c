#pragma once

#include "base/Clock.h"

#include <map>
#include <optional>

namespace zebo::test {

/// Stands behind `Clock` while it lives. Time moves only when the test advances it.
class ManualClock final : public Clock::Source {
public:
    /// Starts on 7 March 2021 at noon, China time.
    ManualClock();
    ~ManualClock() override;

    /// Moves time on, running each callback that falls due at its own moment. `advance(0ms)` runs those due now.
    void advance(milliseconds time);
    /// The time until the next callback that still has an owner; none when nothing is pending.
    std::optional<milliseconds> nextDue();

    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    milliseconds elapsed() const override { return m_elapsed; }
    void schedule(milliseconds delay, Callback<> callback) override;

private:
    QDateTime m_start;
    milliseconds m_elapsed{0};
    std::multimap<milliseconds, Callback<>> m_pending;
};

} // namespace zebo::test
