#pragma once

#include "ui/toolkit/Cell.h"

namespace zebo {

/// The white background and the border that all list rows have.
void drawRowSkin(Cell &cell, const QColor &background = Theme::DEFAULT_COLOR_WHITE);
/// An arrow or a check mark at the right end of a row.
void drawRowEndIcon(Cell &cell, const QPixmap &icon);
/// A whole row of a chooser: skin and label, and for a chosen one the highlight and the check mark.
void drawChoiceRow(Cell &cell, const Text &label, bool chosen, TextStyle style = {});

/// The label of an item: the `descript` of a record or of a plain struct, or the item itself when it is a text.
template <class Item>
Text labelOf(const Item &item)
{
    if constexpr (requires { item->descript(); })
        return item->descript();
    else if constexpr (requires { item.descript; })
        return item.descript;
    else
        return item;
}

/// A chooser row that shows the list's own selection.
struct ItemRendererWithSelectedIcon {
    TextStyle style;

    void operator()(Cell &cell, const auto &item) const
    {
        drawChoiceRow(cell, labelOf(item), cell.isSelected(), style);
    }
};

/// A chooser row for cooking requirements (kouwei) and the like: chosen while the item's `codeType` is "S".
struct ItemRendererForKouwei {
    void operator()(Cell &cell, const auto &item) const
    {
        Text codeType;
        if constexpr (requires { item->codeType(); })
            codeType = item->codeType();
        else
            codeType = item.codeType;
        drawChoiceRow(cell, labelOf(item), codeType == "S", {.size = Theme::LargeFontSize});
    }
};

} // namespace zebo
