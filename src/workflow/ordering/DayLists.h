#pragma once

#include "amf/Value.h"
#include "base/Callback.h"

namespace zebo {

/// A bill in the list of the business day.
struct BillRow {
    Text accnt;
    Text tableno;
    Text gsts;
    Text exttableno; ///< The table's name.

    /// Whether the bill number or the table code holds the text, in any letter case.
    bool matches(const QString &search) const;
};

/// A reservation in the list of the business day.
struct ReservationRow {
    Text accnt;
    Text tableno;
    Text shift; ///< Its name.
    Text resName;
    Text phone;

    /// Whether the phone number or the name holds the text, in any letter case.
    bool matches(const QString &search) const;
};

/// Have the server run a statement of `ServerStatements`, and answer its rows in their order.
void loadBills(const QString &statement, const Callback<QList<BillRow>> &arrived);
void loadReservations(const QString &statement, const Callback<QList<ReservationRow>> &arrived);

} // namespace zebo
