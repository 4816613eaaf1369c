/*
 * Draws a round tick mark with its label and flips its state on a tap. Taps and code both go
 * through setSelected, which only stores the state and asks for a repaint, so an owner reads
 * isSelected when it needs the answer.
 */
#include "view/login/RadioButton.h"

#include <QPainter>

namespace zebo {

namespace {

constexpr QSize Size{130, 30};
constexpr int LabelLeft = 32;
constexpr int LabelSize = 24;
constexpr double OuterRadius = Size.height() / 2.0 - 2;
constexpr double InnerRadius = Size.height() / 2.0 - 4;
constexpr double DotRadius = 6;

} // namespace

RadioButton::RadioButton(const QString &label)
    : m_label(label)
{
    listen(this, &Control::clicked, this, [this] { setSelected(!m_selected); });
}

void RadioButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

QSize RadioButton::sizeHint() const
{
    return Size;
}

void RadioButton::paint(QPainter &painter)
{
    Style::drawText(painter, rect().adjusted(LabelLeft, 0, 0, 0), m_label, {.size = LabelSize});

    // Drawn largest first, each disc covering the middle of the last: radii 13, 11 and 6 leave a
    // ring 2 wide and a white gap of 5. The centre is at x = 14, so the ring ends at 27, before
    // the label at 32.
    const auto disc = [&](double radius, const QColor &color) {
        painter.setBrush(color);
        painter.drawEllipse(QPointF(OuterRadius + 1, height() / 2.0), radius, radius);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    disc(OuterRadius, Theme::PrimaryColor);
    disc(InnerRadius, Theme::DEFAULT_COLOR_WHITE);
    if (m_selected)
        disc(DotRadius, Theme::PrimaryColor);
}

} // namespace zebo
