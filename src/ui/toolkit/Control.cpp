/*
 * Turns mouse events into taps and paints skin, content and announcements in that order. A press
 * is remembered as its screen position, and its presence is the down state; moving too far, hiding
 * or losing the mouse grab clears it, so the release emits nothing.
 */
#include "ui/toolkit/Control.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace zebo {

Control::Control(QWidget *parent)
    : QWidget(parent)
{
}

void Control::setSkin(const Skin &skin)
{
    m_skin = skin;
    update();
}

void Control::setBorderColor(const QColor &color)
{
    setSkin({m_skin.background, color, m_skin.radius});
}

void Control::paintSkin(QPainter &painter)
{
    Style::drawSkin(painter, rect(), m_skin);
    if (isDown())
        Style::drawSkin(painter, rect(), {.background = Theme::PressedShade, .radius = m_skin.radius});
}

void Control::cancelPress()
{
    if (std::exchange(m_press, std::nullopt))
        update();
}

bool Control::event(QEvent *event)
{
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::Hide)
        cancelPress();
    return QWidget::event(event);
}

void Control::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSkin(painter);
    paint(painter);
    m_spoken.drawn(isAccessibilityActive() ? QAccessible::queryAccessibleInterface(this) : nullptr);
}

void Control::mousePressEvent(QMouseEvent *event)
{
    // An ignored press travels on to the parent widget.
    if (event->button() != Qt::LeftButton || !isSignalConnected(QMetaMethod::fromSignal(&Control::clicked)))
        return event->ignore();
    m_press = event->globalPosition();
    update();
}

void Control::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press)
        event->ignore();
    else if (!staysTap(*event))
        cancelPress();
}

void Control::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_press || event->button() != Qt::LeftButton)
        return event->ignore();
    // Must be worked out before cancelPress, which clears the position that staysTap reads.
    const bool tapped = staysTap(*event);
    cancelPress();
    if (tapped)
        emit clicked();
}

bool Control::staysTap(const QMouseEvent &event) const
{
    // Measured from the press in a straight line: 12 across and 16 down is exactly 20 and still a
    // tap.
    return rect().contains(event.pos()) && QLineF(*m_press, event.globalPosition()).length() <= TapSlop;
}

} // namespace zebo
