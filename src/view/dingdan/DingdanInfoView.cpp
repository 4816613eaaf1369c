/*
 * Shows one reservation and registers it, which turns it into an open bill. `open()` is the way
 * in: it pushes the screen, hands over the record and fills the rows. The button leads through a
 * question to `registerReservation()`, which makes its checks before anything is sent. The reply
 * then either opens the bill or shows the refusal.
 */
#include "view/dingdan/DingdanInfoView.h"

#include "base/AlertTitles.h"
#include "base/DateFormat.h"
#include "base/StringUtils.h"
#include "record/entity/PosRes.h"
#include "ui/component/Alert.h"
#include "view/MainView.h"
#include "view/Refusal.h"
#include "view/Rights.h"
#include "view/ViewUtil.h"
#include "view/canweitu/Navigation.h"
#include "workflow/ordering/Reservation.h"

namespace zebo {

namespace {

constexpr int RowHeight = 70;

} // namespace

DingdanInfoView::DingdanInfoView()
    : CusPanel(u"订单详情"_s, BackButton)
    , posRes(make<PosRes>())
{
    const auto row = [](ItemLable *value) { return fixed(RowHeight, value); };
    auto *confirm = ItemLable::button(u"登记"_s);
    setContent(VBox{row(m_accnt), row(m_name), row(m_shift), row(m_date), row(m_table), row(m_phone), row(m_remark),
                    row(m_salesperson), gap(20), confirm});
    listen(confirm, &Control::clicked, this, &DingdanInfoView::askToRegister);
}

void DingdanInfoView::open(const Ref<PosRes> &reservation, const Text &notFound, const Callback<> &resInfoEvent)
{
    if (!reservation) {
        AlertForWarn::show(notFound, AlertTitle::Notice);
        return;
    }
    auto *detail = ViewUtil::mainView->pushView<DingdanInfoView>();
    // The constructor leaves an empty record in `posRes`, so the real one must be set before
    // `initData()` reads it.
    detail->posRes = reservation;
    detail->m_resInfoEvent = resInfoEvent;
    detail->initData();
}

void DingdanInfoView::initData()
{
    m_accnt->setText(posRes->accnt());
    m_name->setText(posRes->resName());
    m_shift->setText(Reservation::shiftText(*posRes));
    m_date->setText(DateFormat::businessDay(posRes->bizDate()));
    m_table->setText(posRes->tableno());
    m_phone->setText(posRes->phone());
    m_remark->setText(posRes->info());
    m_salesperson->setText(posRes->saleinfo());
}

void DingdanInfoView::askToRegister()
{
    askOkCancel(u"是否确定进行预订转登记?"_s, AlertTitle::Hint, {this, [this] { registerReservation(); }});
}

void DingdanInfoView::registerReservation()
{
    // The right and the number are checked first; without either, nothing is sent and
    // `m_resInfoEvent` does not run.
    if (!requireRight(RightCode::ResOpen, {}) || StringUtils::isEmpty(posRes->accnt()))
        return;
    // A reservation already registered gets its own message, ahead of the general reasons in
    // `Reservation::refusal()`.
    if (Reservation::isRegistered(*posRes)) {
        AlertForWarn::show("该订单已经登记!", AlertTitle::Hint);
        return;
    }
    if (refuses(Reservation::refusal(*posRes), {}))
        return;
    const auto opened = [this](const BillContext &bill) {
        openMyOrder(bill);
        m_resInfoEvent();
    };
    const auto refused = [this](const Text &reply) {
        AlertForWarn::show(u"提示信息:"_s + reply.orEmpty());
        // Runs after a refusal too, so that the caller can refresh its list whichever way the
        // server answered.
        m_resInfoEvent();
    };
    Reservation::sendRegistration(*posRes, {this, opened}, {this, refused});
}

} // namespace zebo
