/*
 * Paints an order line as columns over a band of cooking text. The columns are laid out from the
 * right edge inwards, and the title gets the width that is left.
 */
#include "view/canweitu/ItemRendererForWodeDianCai.h"

#include "ui/renderer/ChoiceRows.h"
#include "ui/theme/AssetsBitmapData.h"

namespace zebo {

namespace {

constexpr int IndexWidth = 60;
constexpr int IconWidth = 40;
constexpr int AmountWidth = 115;
constexpr int QuantityWidth = 80;
constexpr int EndIconWidth = 52;
constexpr int CookHeight = 36;

} // namespace

void ItemRendererForWodeDianCai::operator()(Cell &cell, const OrderLine &line) const
{
    using Icons = AssetsBitmapData;
    const auto column = [&](int left, int width) { return QRect(left, 0, width, cell.height()); };
    // In a cell 600 wide the quantity starts at 600 - 52 - 80 = 468, the amount at 353 and the
    // icon at 313, so the title has 313 - 60 = 253 pixels.
    const int quantityLeft = cell.width() - EndIconWidth - QuantityWidth;
    const int amountLeft = quantityLeft - AmountWidth;
    const int iconLeft = amountLeft - IconWidth;
    const QColor color = line.isPending() ? Theme::AttentionColor : Theme::DEFAULT_COLOR_BLACK;
    const TextStyle figure{.color = color, .align = Qt::AlignRight};

    drawRowSkin(cell);
    cell.text(column(0, IndexWidth), QString::number(cell.index() + 1), {.align = Qt::AlignHCenter});
    // Selection wins over the pending colour here, while the figures keep the pending colour.
    cell.text(column(IndexWidth, iconLeft - IndexWidth), line.title(),
              {.color = cell.isSelected() ? Theme::ChosenTextColor : color});
    if (line.isPending() && line.isOwn())
        cell.picture(column(iconLeft, IconWidth), Icons::userIcon);
    cell.text(column(amountLeft, AmountWidth), Decimal::fromText(line.amount()).toFixed(), figure);
    cell.text(column(quantityLeft, QuantityWidth), line.number(), figure);
    // The band takes the lowest 36 pixels, from the title's left edge to the end icon.
    cell.text({IndexWidth, cell.height() - CookHeight, cell.width() - IndexWidth - EndIconWidth, CookHeight},
              line.cook(), {.size = Theme::SmallFontSize});
    drawRowEndIcon(cell, cell.isSelected() ? Icons::selectedIcon3 : Icons::rightArrowIcon);
    cell.setChecked(cell.isSelected());
}

} // namespace zebo
