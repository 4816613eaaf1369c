/*
 * Lists reservations and opens the one tapped. The row supplies only the number for a fresh
 * lookup, and an answer to the registration on the detail screen loads the list again through
 * `getTheData()`.
 */
#include "view/dingdan/DingDanView.h"

#include "view/DayListRows.h"
#include "view/Rights.h"
#include "view/dingdan/DingdanInfoView.h"
#include "workflow/ordering/Reservation.h"
#include "workflow/ordering/ServerStatements.h"

namespace zebo {

DingDanView::DingDanView()
    : DayListView(u"订单"_s, u"姓名手机号码快速查询"_s,
                  new TouchList<ReservationRow>(ItemRendererResWithNavigatorIcon()))
{
    setContent(VBox{list()});
    list()->onTap(this, [this](const ReservationRow &row) { open(row); });
}

void DingDanView::getTheData()
{
    loadReservations(ServerStatements::reservations(), receiver());
}

void DingDanView::open(const ReservationRow &row)
{
    if (!requireRight(RightCode::Res))
        return;
    const auto arrived = [this](const Ref<PosRes> &reservation) {
        DingdanInfoView::open(reservation, "没有找到该预订信息", {this, [this] { getTheData(); }});
    };
    // Drops the answer to an earlier lookup: after quick taps on two rows, only the second opens a
    // screen.
    m_lookUp.renew();
    Reservation::lookUp(row.accnt, {m_lookUp, arrived});
}

} // namespace zebo
