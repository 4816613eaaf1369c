/*
 * Offers the operations for one order line and carries out the one tapped. The caller sets the
 * bill, `selItem` and the scroll position, then calls `initPage()` to fill the list. A tap goes to
 * `run()`, which first turns away what a temporary table or `refusalOf()` rules out, then pushes
 * the matching screen or, for a deletion, asks and deletes from here. Both ways of deleting end in
 * `backToMyOrder()` with the scroll position given at the opening.
 */
#include "view/canweitu/WodeDianCaiOpertaionView.h"

#include "record/entity/PosMaster.h"
#include "remote/facade/PosPluFacade.h"
#include "store/UserPosAuthUtil.h"
#include "ui/component/Alert.h"
#include "ui/renderer/ChoiceRows.h"
#include "ui/theme/AssetsBitmapData.h"
#include "view/Refusal.h"
#include "view/Rights.h"
#include "view/canweitu/AuthCheckUnifiedUtil.h"
#include "view/canweitu/JinerView.h"
#include "view/canweitu/LinshiView.h"
#include "view/canweitu/Navigation.h"
#include "view/canweitu/ShuliangView.h"
#include "view/canweitu/TuiCaiView.h"
#include "view/canweitu/WodeDianCaiNoteView.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/ordering/LocalMenu.h"

namespace zebo {

namespace {

struct ItemRendererForOp {
    static constexpr int Margin = 20;

    void operator()(Cell &cell, LineOperation operation) const
    {
        drawRowSkin(cell);
        // Only the left edge moves: in a row 300 wide, the text gets the 280 from x = 20 onwards.
        cell.text(cell.rect().adjusted(Margin, 0, 0, 0), nameOf(operation),
                  {.color = cell.isSelected() ? Theme::ChosenTextColor : QColor()});
        drawRowEndIcon(cell, AssetsBitmapData::rightArrowIcon);
    }
};

} // namespace

WodeDianCaiOpertaionView::WodeDianCaiOpertaionView()
    : LineScreen(u"单菜操作"_s)
    , m_operations(new TouchList<LineOperation>(ItemRendererForOp(), {SelectionMode::Single}))
{
    setContent(VBox{m_operations});
    m_operations->onSelect(this, [this](LineOperation operation) {
        m_operations->clearSelection();
        run(operation);
    });
}

void WodeDianCaiOpertaionView::initPage()
{
    // Answers still due from the previous opening are bound to `m_opening`. Renewing it drops
    // them, so that a late yes or authorisation cannot act on the line now in `selItem`.
    m_opening.renew();
    m_operations->setItems(operationsFor(selItem, LoadConfig::isVarnel()));
}

template <class Screen>
Screen *WodeDianCaiOpertaionView::open()
{
    auto *screen = navigator()->pushView<Screen>();
    // The bill and the line must be in place before the screen's `initPage()` or `initData()`,
    // which `run()` calls on the returned pointer.
    screen->setBill(bill());
    screen->selItem = selItem;
    return screen;
}

void WodeDianCaiOpertaionView::run(LineOperation operation)
{
    // A line held for a temporary table is on the device alone: it can be let go of, and changed only on a real bill.
    if (LocalMenu::isTemporary(accnt) && operation != LineOperation::Delete) {
        AlertForWarn::show("定桌后才能执行相关操作！");
        return;
    }
    if (refuses(refusalOf(operation, selItem, LoadConfig::isVarnel())))
        return;
    switch (operation) {
    case LineOperation::ChangeQuantity: {
        auto *screen = open<ShuliangView>();
        screen->canDanListVerticalScrollPosition = orderListverticalScrollPosition;
        return screen->initPage();
    }
    case LineOperation::Cooking: {
        auto *screen = open<WodeDianCaiNoteView>();
        // `YidianView` opens the same editor with `EditMode::Local`, because it applies the result
        // to its own lines.
        screen->mianType = EditMode::Server;
        screen->canDanListVerticalScrollPosition = orderListverticalScrollPosition;
        return screen->initData();
    }
    case LineOperation::ChangePrice:
        return open<JinerView>()->initPage();
    case LineOperation::EditOpenItem:
        return open<LinshiView>()->initPage();
    case LineOperation::Delete:
        return askYesNo(u"是否确认删除菜项?"_s, {m_opening, [this] { deleteLine(); }});
    case LineOperation::Return:
        return returnLine();
    }
}

void WodeDianCaiOpertaionView::deleteLine()
{
    // A temporary line is removed on the device, so the way back is taken at once. For a real bill
    // it is taken only in the callback of the server call.
    if (LocalMenu::isTemporary(accnt)) {
        LocalMenu::remove(accnt, selItem.order());
        return backToMyOrder(orderListverticalScrollPosition);
    }
    PosPluFacade::updateCanclePlu(posMatser, tableNo, selItem.type(), selItem.id(), "", "0",
                                  {this, [this] { backToMyOrder(orderListverticalScrollPosition); }});
}

void WodeDianCaiOpertaionView::returnLine()
{
    // Wine needs an authorisation whose answer comes through a callback, while other items need a
    // right that is checked on the spot. Both then open the same screen.
    const auto openReturn = [this] { open<TuiCaiView>()->initPage(); };
    if (selItem.isWine())
        AuthCheckUnifiedUtil::checkUserPosAuthByCode2(RightCode::WineDelete, this, {m_opening, openReturn});
    else if (requireRight(RightCode::Delete))
        openReturn();
}

} // namespace zebo
