/*
 * Sizes and paints a button whose icon and label are centred as one group, with the same widths
 * measured in `sizeHint` and `paint`.
 */
#include "ui/component/IconButton.h"

namespace zebo {

namespace {

constexpr QSize LeastSize{21, 21};
constexpr int VerticalPadding = 10;

} // namespace

IconButton::IconButton(const QString &label, const QPixmap &icon)
    : Button(label)
    , m_icon(icon)
{
    setSkin({});
    setTextStyle({});
}

void IconButton::setIcon(const QPixmap &icon)
{
    m_icon = icon;
    // The icon's width is part of the size hint, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize IconButton::sizeHint() const
{
    const QSize content(textStyle().widthOf(label()) + Style::sizeOf(m_icon).width(),
                        textStyle().lineHeight() + VerticalPadding);
    return content.expandedTo(LeastSize).grownBy(contentsMargins());
}

void IconButton::paint(QPainter &painter)
{
    const QRect area = contentsRect();
    const int iconWidth = Style::sizeOf(m_icon).width();
    // The label gives way, not the icon. In an area 100 wide with an icon of 20, a label of 50
    // starts the group at 15, while a label of 120 is cut to 80 and the group starts at 0.
    const int labelWidth = std::min(textStyle().widthOf(label()), area.width() - iconWidth);
    const int left = area.left() + (area.width() - labelWidth - iconWidth) / 2;
    Style::drawPicture(painter, {left, area.top(), iconWidth, area.height()}, m_icon);
    Style::drawText(painter, {left + iconWidth, area.top(), labelWidth, area.height()}, label(), textStyle());
}

} // namespace zebo
