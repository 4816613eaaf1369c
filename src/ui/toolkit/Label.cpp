#include "ui/toolkit/Label.h"

#include <QPainter>
#include <QTextLayout>

namespace zebo {

Label::Label(const QString &text, const TextStyle &style)
    : m_text(text)
    , m_style(style)
{
}

void Label::setText(const Text &text)
{
    if (text.orEmpty() == m_text)
        return;
    m_text = text.orEmpty();
    updateGeometry();
    update();
}

void Label::setTextStyle(const TextStyle &style)
{
    m_style = style;
    updateGeometry();
    update();
}

void Label::setWordWrap(int lineSpacing)
{
    m_lineSpacing = lineSpacing;
    updateGeometry();
    update();
}

QSize Label::sizeHint() const
{
    return QSize(m_style.widthOf(m_text), m_style.lineHeight()).grownBy(contentsMargins());
}

QSize Label::minimumSizeHint() const
{
    return QSize(0, m_style.lineHeight()).grownBy(contentsMargins());
}

int Label::heightForWidth(int width) const
{
    if (!m_lineSpacing)
        return -1;
    const QMargins margins = contentsMargins();
    QTextLayout layout;
    return wrap(layout, width - margins.left() - margins.right()) + margins.top() + margins.bottom();
}

void Label::paint(QPainter &painter)
{
    const QRect area = contentsRect();
    if (!m_lineSpacing)
        return Style::drawText(painter, area, m_text, m_style);
    QTextLayout layout;
    const int height = wrap(layout, area.width());
    painter.setPen(m_style.colorOrDefault());
    layout.draw(&painter, area.topLeft() + QPoint(0, std::max(0, (area.height() - height) / 2)));
}

int Label::wrap(QTextLayout &layout, int width) const
{
    QTextOption option(m_style.align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(m_style.font());
    layout.setText(
        m_text.trimmed().replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u'\n', QChar::LineSeparator));

    int top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += qCeil(line.height()) + *m_lineSpacing;
    }
    layout.endLayout();
    return top - *m_lineSpacing;
}

} // namespace zebo
