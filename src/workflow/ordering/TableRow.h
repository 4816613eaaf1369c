#pragma once

#include "base/Callback.h"
#include "workflow/ordering/BillContext.h"

namespace zebo {

enum class TableState { Free, Reserved, InUse, Other };

/// One table of the table map. The server sends it as texts by position; this gives the positions their names.
class TableRow {
public:
    explicit TableRow(Row row);

    /// The temporary table, which exists on the device alone.
    static TableRow temporary();

    Text hotelGroupId() const;
    Text hotelId() const;
    Text pcCode() const;
    Text tableNo() const;
    Text name() const;
    TableState state() const;
    /// The bill number of a table in use, the reservation number of a reserved one.
    Text accnt() const;
    bool hasUnsentLines() const;
    bool hasWeChatOrder() const;

    /// The table's bill, without its head.
    BillContext bill() const;
    bool isSameTable(const TableRow &other) const;
    /// The table is in use from now on, with that bill.
    void setOpened(const Text &accnt);

private:
    Row m_row;
};

using TableRows = QList<TableRow>;

/// The code that asks for every outlet, or for every table type.
inline const QString AllCodes = u"all"_s;

/// Asks the server for the tables of the session's business date and shift. An empty `status` is every state.
void loadTables(const Text &pccode, const Text &status, const Text &type, const Callback<TableRows> &loaded);

} // namespace zebo
