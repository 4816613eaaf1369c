#pragma once

#include "base/Callback.h"

#include <QDateTime>

#include <chrono>

namespace zebo {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

/// The one source of time. Every pause, time-out and animation step goes through it, so a test can advance time
/// instead of waiting for it.
class Clock {
public:
    /// What stands behind the clock: the system's time, or a test's.
    class Source {
    public:
        virtual ~Source() = default;
        virtual QDateTime now() const = 0;
        virtual milliseconds elapsed() const = 0;
        virtual void schedule(milliseconds delay, Callback<> callback) = 0;
    };

    Clock() = delete;

    /// The date and time of the device.
    static QDateTime now();
    /// A steady count for measuring durations, unmoved when the device's time is set.
    static milliseconds elapsed();

    /// Runs the callback once, from the event loop, after the delay. To cancel it, end or renew its owner.
    static void after(milliseconds delay, Callback<> callback);

    /// Puts another source behind the clock; none brings the system's back. The caller keeps the source alive.
    static void setSource(Source *source);
};

} // namespace zebo
