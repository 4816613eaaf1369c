/*
 * Ties a row of tabs to a list: a change of tab runs getTheData, which turns the tab's index into
 * a bill state and loads the bills of that state. Choosing a row pushes a detail page, which needs
 * its bill set before initPage.
 */
#include "view/zhangdan/ZhangDanView.h"

#include "ui/renderer/BarButtons.h"
#include "view/DayListRows.h"
#include "view/MainView.h"
#include "view/ViewUtil.h"
#include "view/zhangdan/ZhangDanInfoView.h"
#include "workflow/ordering/ServerStatements.h"

namespace zebo {

namespace {

using ServerStatements::BillState;

// Indexed by tab position, so the order must match the labels given to m_tabs: index 1 is 未结 and
// asks for Unsettled.
constexpr BillState StateOfTab[] = {BillState::Settled, BillState::Unsettled, BillState::Revoked};

void openBill(const BillRow &bill)
{
    auto *detail = ViewUtil::mainView->pushView<ZhangDanInfoView>();
    detail->setBill({.accnt = bill.accnt, .tableNo = bill.tableno});
    detail->initPage();
}

} // namespace

ZhangDanView::ZhangDanView()
    : DayListView(u"账单"_s, u"账单号桌号快速查询"_s,
                  new TouchList<BillRow>(ItemRendererMasterWithNavigatorIcon(), {SelectionMode::Single}))
    , m_tabs(new ButtonBar(ButtonGroupButtonForCategory(), Theme::StateTabsHeight,
                           {{u"已结"_s}, {u"未结"_s}, {u"撤销"_s}}))
{
    // Selected before the signal is connected, so this first choice does not itself start a load.
    m_tabs->setSelectedIndex(0);
    setContent(VBox{m_tabs, list()});
    listen(m_tabs, &ListView::changed, this, &ZhangDanView::getTheData);
    list()->onSelect(this, openBill);
}

void ZhangDanView::getTheData()
{
    if (const int tab = m_tabs->selectedIndex(); tab >= 0)
        loadBills(ServerStatements::bills(StateOfTab[tab]), receiver());
}

} // namespace zebo
