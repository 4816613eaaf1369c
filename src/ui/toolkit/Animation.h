#pragma once

#include "base/Clock.h"

#include <QObject>

namespace zebo {

/// Moves a number to a target along an ease-out curve, stepped by the clock. At rest it schedules nothing.
class Animation {
public:
    /// Replaces a running movement. The last step gets exactly the target, and `isRunning` is false during it.
    void start(double from, double to, milliseconds duration, std::function<void(double)> step);
    /// Stops where it is.
    void stop();
    bool isRunning() const { return m_running; }
    double target() const { return m_to; }

private:
    void advance();

    Lifetime m_steps;
    std::function<void(double)> m_step;
    double m_from = 0;
    double m_to = 0;
    milliseconds m_start{};
    milliseconds m_duration{};
    bool m_running = false;
};

/// Calls a function 24 times a second for as long as a widget is visible, and costs nothing while it is not.
class FrameTicker : public QObject {
public:
    static constexpr int FramesPerSecond = 24;

    /// Becomes a child of the widget.
    FrameTicker(QWidget *widget, std::function<void()> frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleFrame();

    std::function<void()> m_frame;
    Lifetime m_showing;
    int m_frameOfSecond = 0;
};

} // namespace zebo
