/*
 * Draws a centred label on a Control's skin and derives its preferred width from the text, so
 * label and style changes ask for a new layout as well as a repaint.
 */
#include "ui/toolkit/Button.h"

namespace zebo {

namespace {

constexpr int Padding = 20;

} // namespace

Button::Button(const QString &label)
    : m_label(label)
{
    setSkin({.background = Theme::PrimaryColor, .radius = Theme::CornerRadius});
    setTextStyle({.color = Theme::DEFAULT_COLOR_WHITE});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Button::setLabel(const Text &label)
{
    m_label = label.orEmpty();
    updateGeometry();
    update();
}

void Button::setTextStyle(const TextStyle &style)
{
    m_style = style;
    m_style.align = Qt::AlignCenter;
    updateGeometry();
    update();
}

QSize Button::sizeHint() const
{
    // A label 80 wide asks for 20 + 80 + 20 = 120.
    return {m_style.widthOf(m_label) + 2 * Padding, Theme::FieldHeight};
}

void Button::paint(QPainter &painter)
{
    Style::drawText(painter, contentsRect(), m_label, m_style);
}

} // namespace zebo
