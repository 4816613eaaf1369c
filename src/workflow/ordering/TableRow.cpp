/*
 * Wraps one server row of texts and answers questions about it by position, interpreting a text
 * only when asked. Rows come from two sources: `loadTables` wraps each row of a reply, and
 * `temporary` builds one on the device in the same layout, so callers can treat both alike.
 * Nothing is checked at construction, and `setOpened` alone changes a row.
 */
#include "workflow/ordering/TableRow.h"

#include "base/DateFormat.h"
#include "remote/facade/PosResFacade.h"
#include "session/UserManager.h"
#include "workflow/ordering/LocalMenu.h"

namespace zebo {

namespace {

// The numbers are positions in the server's reply. They may skip fields, but must not be
// renumbered.
enum Position {
    HotelGroupId = 0,
    HotelId = 1,
    OutletCode = 2,
    OutletName = 3,
    TableNo = 6,
    Name = 7,
    State = 8,
    StateName = 9,
    Accnt = 10,
    LineState = 14,
    WeChatMark = 18,
};

} // namespace

TableRow::TableRow(Row row)
    : m_row(std::move(row))
{
}

TableRow TableRow::temporary()
{
    // Fifteen texts, 0 to 14. `WeChatMark` (18) lies beyond them, so `hasWeChatOrder` is false
    // here.
    Row row(LineState + 1, Text(""));
    row[HotelGroupId] = UserManager::getHotelGroupId();
    row[HotelId] = UserManager::getHotelId();
    row[OutletName] = "临时";
    row[TableNo] = "9999";
    row[Name] = "临时桌1";
    row[State] = "2";
    row[StateName] = "开台";
    row[Accnt] = LocalMenu::TemporaryAccnt;
    // Settled when the row is built: lines added later show only in a new row.
    row[LineState] = LocalMenu::linesOf(LocalMenu::TemporaryAccnt).isEmpty() ? "2" : "1";
    return TableRow(row);
}

Text TableRow::hotelGroupId() const
{
    return m_row.value(HotelGroupId);
}

Text TableRow::hotelId() const
{
    return m_row.value(HotelId);
}

Text TableRow::pcCode() const
{
    return m_row.value(OutletCode);
}

Text TableRow::tableNo() const
{
    return m_row.value(TableNo);
}

Text TableRow::name() const
{
    return m_row.value(Name);
}

Text TableRow::accnt() const
{
    return m_row.value(Accnt);
}

TableState TableRow::state() const
{
    // An absent or unknown state ends as `Other`.
    const Text digit = m_row.value(State);
    if (digit == "0")
        return TableState::Free;
    if (digit == "1")
        return TableState::Reserved;
    return digit == "2" ? TableState::InUse : TableState::Other;
}

bool TableRow::hasUnsentLines() const
{
    return m_row.value(LineState) == "1";
}

bool TableRow::hasWeChatOrder() const
{
    return m_row.value(WeChatMark) == "1";
}

BillContext TableRow::bill() const
{
    return {.accnt = accnt(), .tableNo = tableNo(), .pcCode = pcCode(), .pcCodeDesc = m_row.value(OutletName)};
}

bool TableRow::isSameTable(const TableRow &other) const
{
    return pcCode() == other.pcCode() && tableNo() == other.tableNo();
}

void TableRow::setOpened(const Text &accnt)
{
    // Writing, unlike `value`, needs the position to exist: a row of 8 texts grows to 11.
    if (m_row.size() <= Accnt)
        m_row.resize(Accnt + 1);
    m_row[State] = "2";
    m_row[Accnt] = accnt;
}

void loadTables(const Text &pccode, const Text &status, const Text &type, const Callback<TableRows> &loaded)
{
    PosResFacade::getTableMap(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                              DateFormat::businessDay(UserManager::bizDate()), UserManager::getCashier(), pccode,
                              status, type, "2", [loaded](const Rows &rows) {
                                  TableRows tables;
                                  for (const Row &row : rows)
                                      tables.emplace_back(row);
                                  // An empty reply is passed on too, as an empty list.
                                  loaded(tables);
                              });
}

} // namespace zebo
