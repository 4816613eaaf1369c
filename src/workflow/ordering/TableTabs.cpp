/*
 * Ties each tab to its label, the state requested from the server and the rows kept from the
 * reply.
 */
#include "workflow/ordering/TableTabs.h"

namespace zebo::TableTabs {

namespace {

bool shows(int tab, const TableRow &table)
{
    switch (tab) {
    case Free:
        return table.state() == TableState::Free;
    case InUse:
        return table.state() == TableState::InUse;
    case Reserved:
        return table.state() == TableState::Reserved;
    case WeChat:
        return table.hasWeChatOrder();
    default:
        return true;
    }
}

} // namespace

QStringList labels()
{
    // In the order of `Index`, from `All` to `Temporary`.
    return {u"所有"_s, u"空闲"_s, u"使用"_s, u"预定"_s, u"微信"_s, u"临时"_s};
}

QString stateOf(int tab)
{
    switch (tab) {
    case Free:
        return u"0"_s;
    case InUse:
        return u"2"_s;
    case Reserved:
        return u"1"_s;
    case Temporary:
        return TemporaryState;
    default:
        // `WeChat` is no state of a table: every state is requested, and `filter` picks by the
        // mark.
        return {};
    }
}

TableRows filter(TableRows tables, int tab)
{
    tables.removeIf([tab](const TableRow &table) { return !shows(tab, table); });
    return tables;
}

int afterSwipe(int tab, int offset)
{
    // From `WeChat` (4) a step forward stays at 4; a step back from `Temporary` (5) gives 4, and
    // from `None` 0.
    if (offset == -1)
        return tab < WeChat ? tab + 1 : tab;
    return std::max<int>(tab - 1, All);
}

} // namespace zebo::TableTabs
