/*
 * Shows the tables of one outlet as tiles and opens the screen that fits the state of a tapped
 * table. Loads from a login, a pull-down, the chooser, a tab or a swipe meet in `getTheData`,
 * which asks with the outlet, type and state held in the fields. `m_outletsRequest` covers the
 * delayed first load and the outlet list, `m_mapRequest` the tables; renewing one drops what is
 * still due on it.
 */
#include "view/canweitu/CanWeiTuView.h"

#include "base/Clock.h"
#include "remote/facade/PosTableFacade.h"
#include "session/AppUtil.h"
#include "session/UserManager.h"
#include "ui/component/IconButton.h"
#include "ui/renderer/BarButtons.h"
#include "ui/theme/AssetsBitmapData.h"
#include "view/MainView.h"
#include "view/Rights.h"
#include "view/ViewUtil.h"
#include "view/canweitu/CanTingSelectView.h"
#include "view/canweitu/KaitaiView.h"
#include "view/canweitu/Navigation.h"
#include "view/canweitu/TableRenderers.h"
#include "view/dingdan/DingdanInfoView.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/ordering/Reservation.h"
#include "workflow/ordering/TableTabs.h"

namespace zebo {

namespace {

constexpr milliseconds FirstLoadPause = 300ms;

// Keeps the order of the labels, because `TableTabs` takes the index of a tab back to find its
// state and filter.
QList<BarItem> tabItems()
{
    QList<BarItem> items;
    for (const QString &label : TableTabs::labels())
        items.append({label});
    return items;
}

} // namespace

CanWeiTuView::CanWeiTuView()
    : CusPanel(u"餐位图"_s, DoButton)
    , m_user(new IconButton({}, AssetsBitmapData::userIcon))
    , m_tabs(new ButtonBar(ButtonGroupButtonForCategory(), Theme::StateTabsHeight, tabItems()))
    , m_tiles(new TouchList<TableRow>(ItemRendererForTable(), {.rowHeight = ItemRendererForTable::Height,
                                                               .columns = ItemRendererForTable::Columns}))
{
    m_user->setTextStyle({.color = Theme::DEFAULT_COLOR_WHITE});
    addRawChild(m_user, HeaderPlace::Left);
    doButton()->setIcon(AssetsBitmapData::weiZhiIcon);
    m_tabs->setSelectedIndex(TableTabs::All);
    setContent(VBox{m_tabs, m_tiles});

    listen(m_tabs, &ListView::changed, this, &CanWeiTuView::tabChanged);
    listen(m_tiles, &ListView::swiped, this, &CanWeiTuView::swipe);
    listen(m_tiles, &ListView::pulledDown, this, &CanWeiTuView::initData);
    m_tiles->onTap(this, [this](const TableRow &table) { open(table); });
    AppUtil::onNewLogin({this, [this] { takeLogin(); }});
    // Sets the labels and starts the first load right away, without waiting for another login.
    takeLogin();
}

void CanWeiTuView::initData()
{
    // Also cancels a first load that is still waiting for its pause, so the map isn't loaded
    // twice.
    m_outletsRequest.renew();
    if (LoadConfig::isVarnel()) {
        // The outlet may change once the list arrives, so tables still due for the present one are
        // dropped now.
        m_mapRequest.renew();
        PosTableFacade::getPosPccode({m_outletsRequest, [this](const List<CodeRow> &all) { takeOutlets(all); }});
        return;
    }
    setDobButtonLabel(currentPc);
    getTheData();
}

void CanWeiTuView::doButton_clickHandler()
{
    navigator()->pushView<CanTingSelectView>(Direction::Right, true)->initData(currentPcode, currentTypeCocde);
}

void CanWeiTuView::takeLogin()
{
    const QStringList place{UserManager::getHotelGroupId().orEmpty(), UserManager::getHotelId().orEmpty(),
                            LoadConfig::korbContext};
    // `exchange` stores the new place and returns the old one for the comparison. A login to the
    // same hotel and context keeps the chosen outlet and type, and a difference in any of the
    // three parts resets them. At the first call `m_place` is empty and differs from the three
    // entries, which sets the defaults.
    if (std::exchange(m_place, place) != place) {
        currentPcode = currentTypeCocde = AllCodes;
        currentPc = "营业点";
    }
    m_user->setLabel(UserManager::getUserName());
    setDobButtonLabel(currentPc);
    // Emptied at once, so the tables of the earlier login don't stay on view during the pause.
    m_tiles->setItems({});
    m_mapRequest.renew();
    m_outletsRequest.renew();
    Clock::after(FirstLoadPause, {m_outletsRequest, [this] { initData(); }});
}

/// The varnel context has no map of all outlets: it shows the chosen one, or else the first.
void CanWeiTuView::takeOutlets(const List<CodeRow> &outlets)
{
    // Without outlets nothing is loaded, and the tiles stay as they are.
    if (outlets.isEmpty())
        return;
    const auto chosen = std::ranges::find(outlets, currentPcode, &CodeRow::code);
    // With outlets A and B, a current code of B keeps B. A code that is not among them gives A,
    // whose code and name then replace the stored ones.
    const Ref<CodeRow> &outlet = chosen == outlets.end() ? outlets.first() : *chosen;
    currentPcode = outlet->code();
    currentPc = outlet->descript();
    setDobButtonLabel(currentPc);
    getTheData();
}

void CanWeiTuView::getTheData()
{
    m_mapRequest.renew();
    // The temporary tab needs no request, as its single tile is made on the device. The renewal
    // above keeps a late reply for another tab from replacing it.
    if (m_currentSta == TableTabs::TemporaryState)
        return m_tiles->setItems({TableRow::temporary()});
    const auto show = [this](const TableRows &tables) {
        // The tab is read when the reply arrives. Changing to another tab renews the request, so
        // the filter still matches the state that was asked for.
        m_tiles->replaceItems(TableTabs::filter(tables, m_tabs->selectedIndex()));
    };
    loadTables(currentPcode, m_currentSta, currentTypeCocde, {m_mapRequest, show});
}

void CanWeiTuView::tabChanged()
{
    // With no tab selected there is no state to ask for, so the tiles and the last state stay.
    if (m_tabs->selectedIndex() == TableTabs::None)
        return;
    m_currentSta = TableTabs::stateOf(m_tabs->selectedIndex());
    m_tiles->setScrollPosition(0);
    getTheData();
}

void CanWeiTuView::swipe(int offset)
{
    const int tab = TableTabs::afterSwipe(m_tabs->selectedIndex(), offset);
    // A swipe that leads to no other tab must not reload the map or move its scroll position.
    if (tab == m_tabs->selectedIndex())
        return;
    m_tabs->setSelectedIndex(tab);
    tabChanged();
}

void CanWeiTuView::open(const TableRow &table)
{
    const BillContext bill = table.bill();
    // The states are tested in turn, so the right to reservations is checked, and its refusal
    // shown, only for a reserved table. A tap on a table in a state not named here does nothing.
    if (table.state() == TableState::Free) {
        auto *form = ViewUtil::mainView->pushView<KaitaiView>();
        form->isEdit = false;
        form->tableNo = bill.tableNo;
        form->pccode = bill.pcCode;
        form->pcCodeDesc = bill.pcCodeDesc;
        form->initData();
    } else if (table.state() == TableState::InUse) {
        openMyOrder(bill);
    } else if (table.state() == TableState::Reserved && requireRight(RightCode::Res)) {
        Reservation::lookUp(table, [](const Ref<PosRes> &reservation) {
            DingdanInfoView::open(reservation, "没有找到该桌的预订信息");
        });
    }
}

} // namespace zebo
