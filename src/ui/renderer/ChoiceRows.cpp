#include "ui/renderer/ChoiceRows.h"

#include "ui/theme/AssetsBitmapData.h"

namespace zebo {

namespace {

constexpr int LabelMargin = 20;
constexpr int IconMargin = 10;

} // namespace

void drawRowSkin(Cell &cell, const QColor &background)
{
    // The top and left lines are the neighbours' bottom and right ones, so that none is drawn twice.
    cell.fill(cell.rect(), Theme::RowBorderColor);
    cell.fill(cell.rect().adjusted(0, 0, -1, -1), background);
}

void drawRowEndIcon(Cell &cell, const QPixmap &icon)
{
    cell.picture(cell.rect().adjusted(0, 0, -IconMargin, 0), icon, Qt::AlignRight);
}

void drawChoiceRow(Cell &cell, const Text &label, bool chosen, TextStyle style)
{
    // The mark's room is always kept free, so that a long label does not change when it is chosen.
    const int markRoom = Style::sizeOf(AssetsBitmapData::selectedIcon3).width() + IconMargin;
    const int left = style.align & Qt::AlignHCenter ? markRoom : LabelMargin;
    drawRowSkin(cell);
    if (chosen) {
        style.color = Theme::ChosenTextColor;
        drawRowEndIcon(cell, AssetsBitmapData::selectedIcon3);
    }
    cell.text(cell.rect().adjusted(left, 0, -markRoom, 0), label, style);
    cell.setChecked(chosen);
}

} // namespace zebo
