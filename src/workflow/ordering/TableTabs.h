#pragma once

#include "workflow/ordering/TableRow.h"

#include <QStringList>

/// The state tabs of the table map, by their index in the bar; -1 is no tab.
namespace zebo::TableTabs {

enum Index { None = -1, All, Free, InUse, Reserved, WeChat, Temporary };

/// The state of the tab "临时", which is never asked of the server.
inline const QString TemporaryState = u"99"_s;

QStringList labels();
/// The state to ask the server for; empty for every state.
QString stateOf(int tab);
/// The tables that a tab shows of a reply. The server's own filter is not relied on.
TableRows filter(TableRows tables, int tab);
/// The tab that a swipe leads to: the next for an offset of -1, else the previous. No swipe leads to "临时".
int afterSwipe(int tab, int offset);

} // namespace zebo::TableTabs
