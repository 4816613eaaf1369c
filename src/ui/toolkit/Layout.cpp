#include "ui/toolkit/Layout.h"

#include "ui/toolkit/Control.h"

#include <QBoxLayout>

namespace zebo {

LayoutItem::LayoutItem(QWidget *widget)
    : addTo([widget](QBoxLayout &box) { box.addWidget(widget); })
{
}

Box::Box(Qt::Orientation orientation, std::initializer_list<LayoutItem> items)
    : m_orientation(orientation)
    , m_items(items)
{
}

void Box::attachTo(QWidget *widget) const
{
    QBoxLayout *layout = build();
    if (m_orientation == Qt::Vertical)
        layout->setAlignment(Qt::AlignTop);
    widget->setLayout(layout);
}

Control *Box::toPanel(const Skin &skin) const
{
    auto *panel = new Control;
    panel->setSkin(skin);
    attachTo(panel);
    return panel;
}

Box::operator LayoutItem() const
{
    return LayoutItem([inner = *this](QBoxLayout &box) { box.addLayout(inner.build()); });
}

QBoxLayout *Box::build() const
{
    auto *layout = new QBoxLayout(m_orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const LayoutItem &item : m_items)
        item.addTo(*layout);
    return layout;
}

LayoutItem gap(int length)
{
    return LayoutItem([=](QBoxLayout &box) { box.addSpacing(length); });
}

LayoutItem stretch(int share)
{
    return LayoutItem([=](QBoxLayout &box) { box.addStretch(share); });
}

LayoutItem grow(const LayoutItem &item, int share)
{
    return LayoutItem([=](QBoxLayout &box) {
        item.addTo(box);
        box.setStretch(box.count() - 1, share);
    });
}

LayoutItem fixed(int length, QWidget *widget)
{
    return LayoutItem([=](QBoxLayout &box) {
        if (box.direction() == QBoxLayout::TopToBottom)
            widget->setFixedHeight(length);
        else
            widget->setFixedWidth(length);
        box.addWidget(widget);
    });
}

LayoutItem aligned(Qt::Alignment alignment, QWidget *widget)
{
    return LayoutItem([=](QBoxLayout &box) { box.addWidget(widget, 0, alignment); });
}

LayoutItem spacing(int length)
{
    return LayoutItem([=](QBoxLayout &box) { box.setSpacing(length); });
}

LayoutItem margins(int left, int top, int right, int bottom)
{
    return LayoutItem([=](QBoxLayout &box) { box.setContentsMargins(left, top, right, bottom); });
}

} // namespace zebo
