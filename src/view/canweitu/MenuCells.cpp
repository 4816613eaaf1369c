/*
 * Paints the cells of the menu: categories with a badge for picked dishes, plain requirement
 * groups, and dishes with a quantity stepper. The numbers are read from the batch while painting,
 * so a list has to be repainted after the batch changes. A press on a stepper goes to the
 * `pressed` callback, which on the menu screen leads to `dealWithNum`.
 */
#include "view/canweitu/MenuCells.h"

#include "record/entity/PosCondst.h"
#include "record/entity/PosPluAll.h"
#include "record/entity/PosSortAll.h"
#include "ui/component/CusNumericStepper.h"
#include "ui/renderer/ChoiceRows.h"
#include "ui/theme/AssetsBitmapData.h"
#include "workflow/ordering/PickBatch.h"

namespace zebo {

namespace {

constexpr int CategoryMargin = 12;
constexpr int ChosenBarWidth = 5;
constexpr int BadgeMargin = 4;
constexpr int IndicatorRoom = 8; // Of the scroll indicator, at the right edge.
constexpr int DishMargin = 20;
constexpr int DishTop = 12;
constexpr int NameHeight = 46;
constexpr int PriceHeight = 30;
constexpr int PriceFontSize = 20;

void drawCategory(Cell &cell, const Text &name)
{
    const bool chosen = cell.isSelected();
    drawRowSkin(cell, chosen ? Theme::DEFAULT_COLOR_WHITE : Theme::BUTTON_BAR_BACKGROUND_COLOR);
    // The bar stops one pixel above the bottom edge of the cell.
    if (chosen)
        cell.fill({0, 0, ChosenBarWidth, cell.height() - 1}, Theme::PrimaryColor);
    // An invalid `QColor` stands for no colour of its own.
    cell.text(cell.rect().adjusted(CategoryMargin, 0, -BadgeMargin, 0), name,
              {.color = chosen ? Theme::PrimaryColor : QColor()});
}

void drawBadge(Cell &cell, const QString &itemNum)
{
    QRect area(QPoint(), Style::sizeOf(AssetsBitmapData::iconnumber));
    // `right()` is the last pixel inside the cell: in a cell 160 wide that begins at 0 it is 159,
    // so the badge ends at 159 - 8 = 151, and its top is at 4.
    area.moveTopRight({cell.rect().right() - IndicatorRoom, BadgeMargin});
    cell.picture(area, AssetsBitmapData::iconnumber);
    cell.text(area.adjusted(BadgeMargin, 0, -BadgeMargin, 0), itemNum,
              {Theme::SmallFontSize, Theme::DEFAULT_COLOR_WHITE, Qt::AlignCenter});
}

} // namespace

void ItemRendererForCategory::operator()(Cell &cell, const Ref<PosSortAll> &category) const
{
    drawCategory(cell, category->descript());
    // Compared as a number, so that "0" and "0.0" alike show no badge.
    if (const QString itemNum = batch->itemNum(*category); Decimal::fromText(itemNum) != 0)
        drawBadge(cell, itemNum);
}

void ItemRendererForCategory::operator()(Cell &cell, const Ref<PosCondst> &group) const
{
    drawCategory(cell, group->descript());
}

void ItemRendererForDianCai::operator()(Cell &cell, const Ref<PosPluAll> &item) const
{
    QRect stepper(QPoint(), CusNumericStepper::DefaultSize);
    stepper.moveRight(cell.rect().right() - IndicatorRoom);
    // The name ends where the stepper begins: with the stepper at 300 it is 300 - 20 = 280 wide
    // and covers 20 to 299.
    const QRect name(DishMargin, DishTop, stepper.left() - DishMargin, NameHeight);
    // Directly below the name, from 12 + 46 = 58 down to 88.
    const QRect price(DishMargin, DishTop + NameHeight, name.width(), PriceHeight);

    drawRowSkin(cell);
    cell.text(name, item->descript(), {.size = Theme::LargeFontSize});
    // Without a unit the text ends in the slash.
    cell.text(price, Decimal::fromText(item->price()).toFixed() + u'/' + item->unit().orEmpty(),
              {.size = PriceFontSize});
    // One stepper serves all cells, as the place, the value and the handler are passed in at each
    // call.
    static const CusNumericStepper quantity{.autoHide = true};
    // The handler holds its own copies of `item` and `pressed`, so it depends neither on the row's
    // reference nor on this renderer after the call.
    quantity.render(cell, stepper, Decimal::fromText(batch->itemNum(*item)),
                    [item, pressed = pressed](const Decimal &value) { pressed(*item, value); });
}

} // namespace zebo
