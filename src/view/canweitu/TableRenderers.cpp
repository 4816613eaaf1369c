/*
 * Draws a table either as a tile of the map or as a row of the chooser. Each form gets its colour
 * from the table's state through a helper, which tests for free and reserved and takes whatever is
 * left as in use. The tile also shows unsent lines, by a red table icon that is made once in the
 * constructor and reused for each draw.
 */
#include "view/canweitu/TableRenderers.h"

#include "ui/renderer/ChoiceRows.h"
#include "ui/theme/AssetsBitmapData.h"

#include <QPainter>

namespace zebo {

namespace {

constexpr QColor FreeTile = rgb(0xB6DDA8);
constexpr QColor ReservedTile = rgb(0xFFE4BC);
constexpr QColor WeChatTile = rgb(0x79CDCD);
constexpr QColor UsedTile = rgb(0xFFD1C1);
constexpr QColor UnsentLinesTint = rgb(0xF74B4B);
constexpr QColor TileText = rgb(0x444444);
constexpr int TileMargin = 3;
constexpr int TilePadding = 8;
constexpr int TileLineHeight = 40;
constexpr int TileNameSize = 22;

constexpr QColor FreeText = rgb(0x00CC00);
constexpr QColor ReservedText = rgb(0xFFCC00);
constexpr QColor UsedText = rgb(0xFF0000);
constexpr int IndexWidth = 80;
constexpr int StateWidth = 140;

std::pair<QColor, QPixmap> colorAndBadge(const TableRow &table)
{
    if (table.state() == TableState::Free)
        return {FreeTile, AssetsBitmapData::freeIcon};
    if (table.state() == TableState::Reserved)
        return {ReservedTile, AssetsBitmapData::reserveIcon};
    // A WeChat order changes only the colour, and only for a table in use; the badge stays the
    // same.
    return {table.hasWeChatOrder() ? WeChatTile : UsedTile, AssetsBitmapData::occupyIcon};
}

std::pair<QColor, Text> colorAndWord(TableState state)
{
    if (state == TableState::Free)
        return {FreeText, "空闲"};
    if (state == TableState::Reserved)
        return {ReservedText, "预订"};
    return {UsedText, "使用"};
}

} // namespace

ItemRendererForTable::ItemRendererForTable()
    : m_redTableIcon(AssetsBitmapData::tableIcon)
{
    // Painting detaches this pixmap from the shared asset, which keeps its own colours.
    QPainter painter(&m_redTableIcon);
    // SourceIn paints only where the icon already has opacity, so its shape survives; the default
    // mode would give a plain red rectangle.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(m_redTableIcon.rect(), UnsentLinesTint);
}

void ItemRendererForTable::operator()(Cell &cell, const TableRow &table) const
{
    const auto [color, badge] = colorAndBadge(table);
    const QRect tile = cell.rect().adjusted(TileMargin, TileMargin, -TileMargin, -TileMargin);
    const QRect inner = tile.adjusted(TilePadding, 0, -TilePadding, 0);

    // The fill has to come first, as the pictures and texts are drawn over it.
    cell.fill(tile, color);
    cell.picture(tile, badge, Qt::AlignTop | Qt::AlignRight);
    cell.picture(tile, table.hasUnsentLines() ? m_redTableIcon : AssetsBitmapData::tableIcon);
    // The box is narrowed by the badge's width, so a long number does not run under the badge.
    cell.text({inner.left(), inner.top(), inner.width() - Style::sizeOf(badge).width(), TileLineHeight},
              table.tableNo(), {.color = TileText, .bold = true});
    // Keeps only the bottom 40 pixels: a cell of 150 gives a tile of 144, so the top edge moves
    // down by 104.
    cell.text(inner.adjusted(0, inner.height() - TileLineHeight, 0, 0), table.name(),
              {TileNameSize, TileText, Qt::AlignHCenter});
}

void ItemRendererForTableList::operator()(Cell &cell, const TableRow &table) const
{
    const auto [color, word] = colorAndWord(table.state());
    drawRowSkin(cell);
    // Small, so that nobody takes it for the number of the table.
    cell.text({0, 0, IndexWidth, cell.height()}, QString::number(cell.index() + 1),
              {.size = Theme::SmallFontSize, .align = Qt::AlignHCenter});
    cell.text(cell.rect().adjusted(IndexWidth, 0, -StateWidth, 0), table.tableNo(),
              {.size = Theme::LargeFontSize, .color = Theme::DEFAULT_COLOR_BLACK, .bold = true});
    // The state takes the last 140 pixels: in a row 500 wide it starts at 360, where the table
    // number's box ends.
    cell.text(cell.rect().adjusted(cell.width() - StateWidth, 0, 0, 0), word, {Theme::LargeFontSize, color});
    drawRowEndIcon(cell, AssetsBitmapData::rightArrowIcon);
}

} // namespace zebo
