#pragma once

#include "ui/toolkit/TouchList.h"

#include <QPixmap>

namespace zebo {

struct BarItem {
    QString label; ///< Also the accessible name of a cell that shows only a picture.
    QPixmap icon;
    QPixmap selectedIcon;
};

/// One row of cells of equal width. A tap selects a cell, a tap on the selected cell leaves none selected, and each
/// raises `changed`. A bar of actions has no selection and is listened to with `onTap` or `tapped`.
class ButtonBar : public TouchList<BarItem> {
public:
    ButtonBar(Renderer renderer, int height, QList<BarItem> items = {}, SelectionMode selection = SelectionMode::Single)
        : TouchList(std::move(renderer), {.selection = selection, .rowHeight = height, .columns = 0})
    {
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setItems(std::move(items));
    }

    AccessibleInfo accessibleInfo() const override { return {QAccessible::PageTabList}; }
};

} // namespace zebo
