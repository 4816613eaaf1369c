#include "view/canweitu/TableSelView.h"

#include "base/AlertTitles.h"
#include "session/UserManager.h"
#include "ui/component/Alert.h"
#include "view/Rights.h"
#include "view/canweitu/TableRenderers.h"
#include "view/canweitu/WodeDianCaiView.h"
#include "workflow/ordering/BillHead.h"
#include "workflow/ordering/LocalMenu.h"
#include "workflow/ordering/OpenTable.h"

namespace zebo {

TableSelView::TableSelView()
    : CusPanel(u"请选择桌号"_s, BackButton)
    , m_tables(new TouchList<TableRow>(ItemRendererForTableList()))
{
    setContent(VBox{m_tables});
    m_tables->onTap(this, [this](const TableRow &table) { choose(table); });
}

void TableSelView::initDate()
{
    // The rows of the last visit name bills that may be settled by now.
    m_visit.renew();
    m_tables->setItems({});
    loadTables(AllCodes, "", AllCodes, {m_visit, [this](const TableRows &tables) { m_tables->setItems(tables); }});
}

void TableSelView::choose(const TableRow &table)
{
    const QString number = table.tableNo().orEmpty();
    if (table.state() == TableState::InUse)
        askYesNo(u"确定将临时点菜发送至%1桌?"_s.arg(number), {m_visit, [this, table] { moveTo(table); }});
    else if (table.state() == TableState::Free && requireRight(RightCode::Create))
        askYesNo(u"确定开台并将临时点菜发送至%1桌?"_s.arg(number), {m_visit, [this, table] { openAndMoveTo(table); }});
}

void TableSelView::openAndMoveTo(const TableRow &table)
{
    // The row shows the new bill before the lines go, so a second try after a failed save opens no second one.
    const Callback<Text> opened(m_visit, [this, table](const Text &billNumber) {
        TableRow used = table;
        used.setOpened(billNumber);
        TableRows tables = m_tables->items();
        std::ranges::replace_if(tables, std::bind_front(&TableRow::isSameTable, table), used);
        m_tables->replaceItems(tables);
        moveTo(used);
    });
    // The bill found may be a colleague's: the lines join it only when the waiter says so.
    const Callback<Text> openAlready(m_visit, [this, opened](const Text &billNumber) {
        askYesNo(OpenAlreadyWarning, {m_visit, [opened, billNumber] { opened(billNumber); }});
    });
    openTable(newBillHead(table.pcCode(), table.tableNo()), UserManager::getAppId(),
              {.opened = opened,
               .refused = [](const Text &message) { AlertForWarn::show(message, AlertTitle::Hint); },
               .openAlready = openAlready});
}

void TableSelView::moveTo(const TableRow &table)
{
    const auto moved = [this, table] {
        if (auto *order = popView<WodeDianCaiView>())
            order->open(table.bill());
    };
    LocalMenu::moveTo(accnt, table.bill(), {this, moved});
}

} // namespace zebo
