/*
 * Paints button bar cells, each from its item and, where it matters, the cell's selected state;
 * later calls draw over earlier ones, so backgrounds come first.
 */
#include "ui/renderer/BarButtons.h"

namespace zebo {

namespace {

constexpr int TabFontSize = 22;
constexpr int UnderlineHeight = 3;
constexpr int UnderlineMargin = 5;

} // namespace

void ButtonGroupButtonWithIcon::operator()(Cell &cell, const BarItem &item) const
{
    cell.fill(cell.rect(), Theme::ActionBarColor);
    cell.picture(cell.rect(), item.icon);
    cell.addName(item.label);
}

void ButtonGroupButtonForCategory::operator()(Cell &cell, const BarItem &item) const
{
    // Starts one pixel lower, so that what lies behind the cell stays visible as a line along its
    // top.
    cell.fill(cell.rect().adjusted(0, 1, 0, 0), Theme::BodyColor);
    cell.text(cell.rect(), item.label, {TabFontSize, Theme::TextColor, Qt::AlignCenter});
    // In a cell 60 high the line starts at 57 and fills the bottom 3 rows.
    if (cell.isSelected())
        cell.fill(cell.rect().adjusted(UnderlineMargin, cell.height() - UnderlineHeight, -UnderlineMargin, 0),
                  Theme::TabUnderlineColor);
}

void ButtonGroupButtonWithStatusIcon::operator()(Cell &cell, const BarItem &item) const
{
    cell.picture(cell.rect(), cell.isSelected() ? item.selectedIcon : item.icon);
    cell.addName(item.label);
}

} // namespace zebo
