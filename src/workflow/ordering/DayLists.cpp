/*
 * Turns the server's replies for bills and reservations into typed rows: each load function hands
 * the facade its statement and a callback that reads the reply row by row and passes on the whole
 * list.
 */
#include "workflow/ordering/DayLists.h"

#include "remote/facade/PosResFacade.h"

namespace zebo {

namespace {

bool holds(const Text &text, const QString &search)
{
    // An empty search is contained in any text, even an absent one, so it matches every row.
    return text.orEmpty().contains(search, Qt::CaseInsensitive);
}

BillRow billOf(const amf::Value &row)
{
    // Filled by position: the order must follow the fields of `BillRow`, and as all are `Text`, a
    // swap would still compile.
    return {row[u"accnt"].toText(), row[u"tableno"].toText(), row[u"gsts"].toText(), row[u"exttableno"].toText()};
}

ReservationRow reservationOf(const amf::Value &row)
{
    return {row[u"accnt"].toText(), row[u"tableno"].toText(), row[u"shift"].toText(), row[u"resName"].toText(),
            row[u"phone"].toText()};
}

template <class Item>
Callback<amf::Values> readingRows(Item (*read)(const amf::Value &), const Callback<QList<Item>> &arrived)
{
    // Captured by copy, so the callback does not depend on the load function's arguments still
    // existing.
    return [read, arrived](const amf::Values &rows) {
        QList<Item> items;
        std::ranges::transform(rows, std::back_inserter(items), read);
        arrived(items);
    };
}

} // namespace

bool BillRow::matches(const QString &search) const
{
    return holds(accnt, search) || holds(tableno, search);
}

bool ReservationRow::matches(const QString &search) const
{
    return holds(phone, search) || holds(resName, search);
}

void loadBills(const QString &statement, const Callback<QList<BillRow>> &arrived)
{
    PosResFacade::getMasterList(statement, readingRows(billOf, arrived));
}

void loadReservations(const QString &statement, const Callback<QList<ReservationRow>> &arrived)
{
    PosResFacade::getResList(statement, readingRows(reservationOf, arrived));
}

} // namespace zebo
