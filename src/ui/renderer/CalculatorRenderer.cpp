#include "ui/renderer/CalculatorRenderer.h"

namespace zebo {

CalculatorRenderer::CalculatorRenderer(const QString &label)
    : Button(label)
{
    setTextStyle({.size = Theme::LargeFontSize, .bold = true});
}

void CalculatorRenderer::setUseGray(bool useGray)
{
    m_useGray = useGray;
    invalidateDisplayList();
}

void CalculatorRenderer::paintSkin(QPainter &painter)
{
    const QColor idle = m_useGray ? Theme::GrayKeyColor : Theme::DEFAULT_COLOR_WHITE;
    // The right and bottom lines are the neighbours' left and top ones, so that none is drawn twice.
    Style::drawSkin(painter, rect().adjusted(0, 0, 1, 1),
                    {isDown() ? Theme::THEME_COLOR_BLUE : idle, Theme::DEFAULT_COLOR_BLACK});
}

} // namespace zebo
