#pragma once

#include "ui/toolkit/Animation.h"

#include <QPointF>
#include <QRect>

#include <deque>

class QPainter;
class QWheelEvent;

namespace zebo {

/// Turns the movements of a finger into a vertical scroll position, and tells the gestures apart.
class Scroller {
public:
    enum class Gesture { None, Tap, PullDown, SwipeLeft, SwipeRight };

    /// `moved` is called whenever the position has changed.
    explicit Scroller(std::function<void()> moved);

    /// From 0 to the maximum; negative while the content is pulled down.
    int position() const { return qRound(m_position); }
    /// Stops any movement and goes to the nearest position in range.
    void setPosition(int position);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    void setPullable(bool pullable) { m_pullable = pullable; }
    /// Whether letting go now would be a pull-down.
    bool isPulledFarEnough() const;

    /// Points are in screen coordinates, because the content moves under the finger.
    void press(const QPointF &point);
    void move(const QPointF &point);
    Gesture release(const QPointF &point);
    void cancel();
    void wheel(const QWheelEvent &event);
    /// Whether the finger is down and lifting it would be a tap. A press that stops a fling is none.
    bool mayTap() const { return m_phase == Phase::Pressed && !m_stoppedFling; }

    /// Draws the slim indicator along the right edge, when there is something to scroll.
    void drawIndicator(QPainter &painter, const QRect &viewport) const;

private:
    enum class Phase { Idle, Pressed, Dragging, Swiping };

    struct Sample {
        milliseconds time;
        double y;
    };

    void moveTo(double position);
    void glide(double target, milliseconds duration);
    void fling();

    std::function<void()> m_moved;
    Animation m_glide;
    std::deque<Sample> m_samples;
    QPointF m_pressPoint;
    double m_position = 0;
    double m_lastY = 0;
    int m_maximum = 0;
    Phase m_phase = Phase::Idle;
    bool m_pullable = false;
    bool m_stoppedFling = false;
};

} // namespace zebo
