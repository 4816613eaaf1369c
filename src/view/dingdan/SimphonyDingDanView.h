#pragma once

#include "record/Wire.h"
#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"
#include "workflow/ordering/DayLists.h"

namespace zebo {

class PosMasterDto;
class PosRes;
class TextInputWithSearchButton;

/// The orders (dingdan) tab of varnel mode: the bills of one table with their payments, and the way to a refund.
class SimphonyDingDanView : public CusPanel {
public:
    SimphonyDingDanView();

    // The tab can also list reservations, until the next search. No screen asks it to.

    QString filterSql;
    /// Lists the reservations that a statement of `ServerStatements` finds.
    void getTheData(const QString &sql);
    void getResLstResult(const QList<ReservationRow> &reservations);
    /// Opens the detail of a reservation, and runs `filterSql` when that has been registered.
    void getDetailResult(const Ref<PosRes> &reservation);

private:
    void showBills(const List<PosMasterDto> &bills);
    void search();
    void forgetBills();
    void openRefund(const PosMasterDto &bill);

    TextInputWithSearchButton *const m_search;
    TouchList<Ref<PosMasterDto>> *const m_bills;
    TouchList<ReservationRow> *const m_reservations;
    Lifetime m_lastSearch;
};

} // namespace zebo
