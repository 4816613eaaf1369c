#include "ui/toolkit/Scroller.h"

#include "ui/toolkit/Control.h"

#include <QPainter>
#include <QWheelEvent>

namespace zebo {

namespace {

constexpr int PullDistance = 80;
constexpr double PullResistance = 0.5;
constexpr int SwipeDistance = 80;
constexpr milliseconds SpringBackTime = 200ms;
constexpr milliseconds FlingTime = 1200ms;
constexpr milliseconds SpeedWindow = 100ms;
constexpr double SlowestFling = 0.15; // Units a millisecond.
constexpr double FastestFling = 10;
constexpr double EaseOutSlope = 3; // How much faster than on average the curve starts.
constexpr int AlmostAtRest = 8;

constexpr int IndicatorWidth = 4;
constexpr int IndicatorMargin = 2;
constexpr int ShortestIndicator = 40;
constexpr QColor IndicatorColor{0, 0, 0, 50};

} // namespace

Scroller::Scroller(std::function<void()> moved)
    : m_moved(std::move(moved))
{
}

void Scroller::setPosition(int position)
{
    m_glide.stop();
    moveTo(std::clamp(position, 0, m_maximum));
}

void Scroller::setMaximum(int maximum)
{
    m_maximum = std::max(0, maximum);
    if (m_position > m_maximum)
        setPosition(m_maximum);
}

bool Scroller::isPulledFarEnough() const
{
    return m_phase == Phase::Dragging && m_position <= -PullDistance;
}

void Scroller::press(const QPointF &point)
{
    m_stoppedFling = m_glide.isRunning() && std::abs(m_glide.target() - m_position) > AlmostAtRest;
    m_glide.stop();
    m_phase = Phase::Pressed;
    m_pressPoint = point;
    m_lastY = point.y();
    m_samples = {{Clock::elapsed(), point.y()}};
}

void Scroller::move(const QPointF &point)
{
    if (m_phase == Phase::Pressed && QLineF(m_pressPoint, point).length() > TapSlop) {
        const QPointF travel = point - m_pressPoint;
        m_phase = std::abs(travel.x()) > std::abs(travel.y()) ? Phase::Swiping : Phase::Dragging;
    }
    if (m_phase != Phase::Dragging)
        return;

    const double free = (m_position < 0 ? m_position / PullResistance : m_position) + m_lastY - point.y();
    m_lastY = point.y();
    moveTo(free >= 0 ? free : m_pullable ? free * PullResistance : 0);

    m_samples.push_back({Clock::elapsed(), point.y()});
    while (m_samples.back().time - m_samples.front().time > SpeedWindow)
        m_samples.pop_front();
}

Scroller::Gesture Scroller::release(const QPointF &point)
{
    move(point);
    const double across = point.x() - m_pressPoint.x();
    Gesture gesture = Gesture::None;
    if (mayTap())
        gesture = Gesture::Tap;
    else if (isPulledFarEnough())
        gesture = Gesture::PullDown;
    else if (m_phase == Phase::Swiping && std::abs(across) >= SwipeDistance)
        gesture = across < 0 ? Gesture::SwipeLeft : Gesture::SwipeRight;
    else if (m_phase == Phase::Dragging && m_position >= 0)
        fling();
    cancel();
    return gesture;
}

void Scroller::cancel()
{
    m_phase = Phase::Idle;
    if (m_position < 0)
        glide(0, SpringBackTime);
}

void Scroller::wheel(const QWheelEvent &event)
{
    // A notch is 120, about one row.
    setPosition(position() - (event.pixelDelta().isNull() ? event.angleDelta() : event.pixelDelta()).y());
}

void Scroller::drawIndicator(QPainter &painter, const QRect &viewport) const
{
    if (m_maximum == 0)
        return;
    const int track = viewport.height() - 2 * IndicatorMargin;
    const int length = std::max(ShortestIndicator, track * viewport.height() / (viewport.height() + m_maximum));
    const int top = IndicatorMargin + qRound((track - length) * std::max(0.0, m_position) / m_maximum);
    const QRect bar(viewport.width() - IndicatorMargin - IndicatorWidth, top, IndicatorWidth, length);
    Style::drawSkin(painter, bar, {.background = IndicatorColor, .radius = IndicatorWidth / 2});
}

void Scroller::moveTo(double position)
{
    m_position = std::min<double>(position, m_maximum);
    m_moved();
}

void Scroller::glide(double target, milliseconds duration)
{
    m_glide.start(m_position, target, duration, [this](double position) { moveTo(position); });
}

void Scroller::fling()
{
    const milliseconds time = m_samples.back().time - m_samples.front().time;
    if (time == 0ms)
        return;
    const double speed =
        std::clamp((m_samples.front().y - m_samples.back().y) / double(time.count()), -FastestFling, FastestFling);
    if (std::abs(speed) < SlowestFling)
        return;
    // The glide takes over at the finger's speed, so near an end it is over sooner.
    const double target = std::clamp<double>(m_position + speed * FlingTime.count() / EaseOutSlope, 0, m_maximum);
    glide(target, milliseconds(qRound((target - m_position) * EaseOutSlope / speed)));
}

} // namespace zebo
