/*
 * Drives movements and frame ticks by one-shot clock callbacks, each of which schedules its
 * successor. Animation derives its value from the elapsed time, so late steps do not lengthen a
 * movement; FrameTicker runs its chain only between a show and a hide.
 */
#include "ui/toolkit/Animation.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace zebo {

namespace {

constexpr milliseconds StepTime = 16ms;

} // namespace

void Animation::start(double from, double to, milliseconds duration, std::function<void(double)> step)
{
    stop();
    m_step = std::move(step);
    m_from = from;
    m_to = to;
    m_start = Clock::elapsed();
    m_duration = duration;
    m_running = true;
    Clock::after(std::min(StepTime, duration), {m_steps, [this] { advance(); }});
}

void Animation::stop()
{
    // Drops the step still pending, so that two chains never run at once.
    m_steps.renew();
    m_running = false;
}

void Animation::advance()
{
    const milliseconds left = m_start + m_duration - Clock::elapsed();
    m_running = left > 0ms;
    double value = m_to;
    if (m_running) {
        // The cube of the time left eases out: from 0 to 100, with half the time left, the value
        // is 100 - 100 * 0.125 = 87.5.
        value -= (m_to - m_from) * std::pow(double(left.count()) / double(m_duration.count()), 3);
        Clock::after(std::min(StepTime, left), {m_steps, [this] { advance(); }});
    }
    // A copy, because the step may start the next movement.
    const auto step = m_step;
    step(value);
}

FrameTicker::FrameTicker(QWidget *widget, std::function<void()> frame)
    : QObject(widget)
    , m_frame(std::move(frame))
{
    widget->installEventFilter(this);
    if (widget->isVisible())
        scheduleFrame();
}

bool FrameTicker::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        m_showing.renew();
    if (event->type() == QEvent::Show)
        scheduleFrame();
    return false;
}

void FrameTicker::scheduleFrame()
{
    // A frame is no whole number of milliseconds; the remainders are spread over the second.
    const milliseconds delay =
        1000ms * (m_frameOfSecond + 1) / FramesPerSecond - 1000ms * m_frameOfSecond / FramesPerSecond;
    // The delays run 41, 42, 42 ms and so on, and 24 of them make exactly 1000.
    m_frameOfSecond = (m_frameOfSecond + 1) % FramesPerSecond;
    Clock::after(delay, {m_showing, [this] {
                             // Scheduled first, so that a frame function that hides the widget
                             // also cancels this next frame.
                             scheduleFrame();
                             m_frame();
                         }});
}

} // namespace zebo
