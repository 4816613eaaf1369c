/*
 * Draws the rows of the bill and reservation lists through one shared routine, which places texts
 * from left to right: the running number, the table code, then the columns that each row type
 * passes in with their shares. The shares of a row add up to 100, so its last column ends just
 * before the arrow.
 */
#include "view/DayListRows.h"

#include "ui/renderer/ChoiceRows.h"
#include "ui/theme/AssetsBitmapData.h"

namespace zebo {

namespace {

constexpr int Margin = 20;
constexpr int Gap = 10;
constexpr int NumberWidth = 46;
constexpr int TableWidth = 76;
constexpr int ArrowRoom = 52;

struct RowColumn {
    Text text;
    int share; ///< In percent of the room between the table code and the arrow.
    Qt::Alignment align = Qt::AlignLeft;
};

void drawRow(Cell &cell, const Text &table, std::initializer_list<RowColumn> columns)
{
    drawRowSkin(cell, cell.isSelected() ? Theme::BUTTON_BAR_BACKGROUND_COLOR : Theme::DEFAULT_COLOR_WHITE);
    int left = Margin;
    const auto draw = [&](const Text &text, int width, const TextStyle &style) {
        cell.text({left, 0, width, cell.height()}, text, style);
        left += width + Gap;
    };
    draw(QString::number(cell.index() + 1), NumberWidth, {});
    draw(table, TableWidth, {.color = Theme::THEME_COLOR_BLUE, .bold = true});
    // A share includes the gap after its column, so one gap is added to the room here and one is
    // taken off each width below. In a cell 480 wide, left is 162 and the room 276: a bill's 46,
    // 14 and 40 percent become widths of 116, 28 and 100. The last ends at 426, just short of the
    // arrow's room at 428.
    const int room = cell.width() - ArrowRoom + Gap - left;
    for (const RowColumn &column : columns)
        draw(column.text, room * column.share / 100 - Gap, {.align = column.align});
    drawRowEndIcon(cell, AssetsBitmapData::rightArrowIcon);
}

} // namespace

void ItemRendererMasterWithNavigatorIcon::operator()(Cell &cell, const BillRow &bill) const
{
    drawRow(cell, bill.tableno,
            {{bill.accnt, 46}, {bill.gsts, 14, Qt::AlignCenter}, {bill.exttableno, 40, Qt::AlignRight}});
}

void ItemRendererResWithNavigatorIcon::operator()(Cell &cell, const ReservationRow &reservation) const
{
    drawRow(cell, reservation.tableno,
            {{reservation.shift, 19}, {reservation.resName, 37}, {reservation.phone, 44, Qt::AlignRight}});
}

} // namespace zebo
