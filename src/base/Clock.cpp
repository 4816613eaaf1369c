/*
 * Puts a replaceable source behind static calls, so callers never hold a clock object. Each call
 * goes to the current source, which starts as the system's.
 */
#include "base/Clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace zebo {

namespace {

class SystemSource final : public Clock::Source {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    milliseconds elapsed() const override
    {
        // The count starts at an arbitrary point and drops fractions of a millisecond: only
        // differences mean anything.
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

    void schedule(milliseconds delay, Callback<> callback) override
    {
        // The application as context ties the timer to its thread and lifetime. Qt's default
        // coarse timer may be off by 5%.
        QTimer::singleShot(delay, Qt::PreciseTimer, QCoreApplication::instance(),
                           [callback = std::move(callback)] { catchUncaught(callback); });
    }
};

SystemSource systemSource;
Clock::Source *currentSource = &systemSource;

} // namespace

QDateTime Clock::now()
{
    return currentSource->now();
}

milliseconds Clock::elapsed()
{
    return currentSource->elapsed();
}

void Clock::after(milliseconds delay, Callback<> callback)
{
    currentSource->schedule(delay, std::move(callback));
}

void Clock::setSource(Source *source)
{
    // Delays already scheduled stay with the source that took them.
    currentSource = source ? source : &systemSource;
}

} // namespace zebo
