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
        confirm(u"确定将临时点菜发送至%1桌?"_s.arg(number), [this, table] { moveTo(table); });
    else if (table.state() == TableState::Free && requireRight(RightCode::Create))
        confirm(u"确定开台并将临时点菜发送至%1桌?"_s.arg(number), [this, table] { openAndMoveTo(table); });
}

/// A move whose reply was lost may have put the lines on that table's bill: they go again only when the waiter has
/// been told where to look first, and still wants them sent.
void TableSelView::confirm(const QString &question, const std::function<void()> &send)
{
    const auto ask = [this, question, send] { askYesNo(question, {m_visit, send}); };
    const QStringList tables = LocalMenu::tablesInDoubt(accnt);
    if (tables.isEmpty())
        return ask();
    askYesNo(u"上次发送至%1桌的结果未知,请先核对该桌主单。是否仍要发送?"_s.arg(tables.join(u'、')), {m_visit, ask});
}

void TableSelView::openAndMoveTo(const TableRow &table)
{
    // The row shows the new bill before the lines go, so a second try after a failed save opens no second one.
    const auto mark = [this, table](const BillContext &bill) {
        TableRow used = table;
        used.setOpened(bill.accnt);
        TableRows tables = m_tables->items();
        std::ranges::replace_if(tables, std::bind_front(&TableRow::isSameTable, table), used);
        m_tables->replaceItems(tables);
    };
    openAndHandOver(newBillHead(table.pcCode(), table.tableNo()),
                    {.table = table.bill(),
                     .pcid = UserManager::getAppId(),
                     .heldLinesOf = accnt,
                     .visit = m_visit,
                     .mark = {m_visit, mark},
                     .goOn = {this, [this](const BillContext &bill) { showOrder(bill); }},
                     .tell = [](const Text &message) { AlertForWarn::show(message, AlertTitle::Hint); },
                     .ask = [](const QString &question, const Callback<> &onYes) { askYesNo(question, onYes); }});
}

void TableSelView::moveTo(const TableRow &table)
{
    LocalMenu::moveTo(accnt, table.bill(), {this, [this, bill = table.bill()] { showOrder(bill); }});
}

void TableSelView::showOrder(const BillContext &bill)
{
    if (auto *order = popView<WodeDianCaiView>())
        order->open(bill);
}

} // namespace zebo
