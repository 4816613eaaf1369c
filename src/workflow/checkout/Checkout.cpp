/*
 * Runs the checkout of a bill as a cycle of figures and requests. load reads the bill, and take
 * stores and shows it; payByScan and postToRoom both pass maySend before they build a request from
 * those figures. A room posting is judged by its reply, whereas a scan leads to a second read of
 * the bill in confirmScan. When the outcome is in doubt, warnAndReload drops the figures, and
 * maySend refuses until a read has brought new ones.
 */
#include "workflow/checkout/Checkout.h"

#include "base/StringUtils.h"
#include "record/dto/PosCheckOutInfoDto.h"
#include "record/dto/PosMasterDto.h"
#include "record/entity/PosMaster.h"
#include "remote/facade/PosMasterFacade.h"
#include "workflow/checkout/CheckoutSummary.h"
#include "workflow/checkout/FoGuest.h"
#include "workflow/checkout/PayCode.h"
#include "workflow/checkout/UnknownOutcome.h"
#include "workflow/ordering/BillHead.h"

namespace zebo {

namespace {

constexpr auto PaidByScan = "10000000000000000000";
constexpr auto InDoubt = "结账结果未知，客人可能已经付款。请核对付款金额，不要重复收款";

Text refusalOf(const PosMasterDto &bill)
{
    if (bill.posMaster() && bill.posMaster()->sta() == "O")
        return "该账单已结账，不能重复结账";
    // Negated so that a due which does not compare as at least zero is refused, whatever the
    // cause. A due of -20 is turned down, while a due of exactly 0 may be sent.
    if (!(dueOf(bill) >= 0))
        return "应收金额有误，不能结账，请到收银台处理";
    return {};
}

} // namespace

bool isSettled(const Ref<PosMasterDto> &bill)
{
    // A missing bill or head counts as settled, and so does any state other than "I". Pass only a
    // reply that was really received: a failed read must not reach this as a null bill.
    return !bill || !bill->posMaster() || bill->posMaster()->sta() != "I";
}

Text unconfirmedCheckout(const amf::Value &reply)
{
    const QString warning = u"服务器未确认结账,请核对账单"_s;
    const Text said = reply.kind() == amf::Value::Kind::String ? reply.toText() : Text();
    return StringUtils::hasText(said) ? warning + u'\n' + said.orEmpty() : warning;
}

Checkout::Checkout(BillContext bill, Listener listener)
    : m_bill(std::move(bill))
    , m_listener(std::move(listener))
{
}

void Checkout::load()
{
    // Blanked before the read leaves, so that maySend refuses while the reply is on its way and a
    // failed read leaves nothing to pay by.
    take({});
    // Reads have a Lifetime of their own: a new read drops the reply of the one before, while
    // replies to payments, which hang on m_lifetime, still arrive.
    m_lastLoad.renew();
    PosMasterFacade::getPosMasterDtoByAccnt(m_bill.accnt, m_bill.tableNo, "I",
                                            {m_lastLoad, [this](const Ref<PosMasterDto> &figures) { take(figures); }});
}

void Checkout::payByScan(const Text &channel, const QString &paymentCode)
{
    if (paymentCode.isEmpty())
        return m_listener.warn("授权码不能为空，请重新扫码", {});
    if (!maySend())
        return;
    const Ref<PosCheckOutInfoDto> request = payment(channel);
    request->set_cardNo(paymentCode);
    request->set_sign(PaidByScan);
    PosMasterFacade::SimphonyupdateCheckOut(filledHead(), request,
                                            {m_lifetime, [this](const amf::Value &reply) { confirmScan(reply); }},
                                            reloadWhenInDoubt());
}

void Checkout::postToRoom(const std::optional<FoGuest> &guest)
{
    if (!guest)
        return m_listener.warn("请先选择要挂账的宾客", {});
    if (!maySend())
        return;
    const Ref<PosCheckOutInfoDto> request = payment(PayCode::Room);
    request->set_info2(u"%1[%2]"_s.arg(guest->guestName.orEmpty(), guest->roomNum));
    request->set_masterId(guest->guestNum);
    const auto answered = [this](const Text &reply) {
        // A refusal leaves m_figures in place, so the waiter can choose another guest and try
        // again without a new read.
        if (const Text refusal = postingRefusal(reply); refusal.isPresent())
            m_listener.warn(refusal, {});
        else
            m_listener.settled();
    };
    PosMasterFacade::simphonyCheckOutByRoom(filledHead(), request, guest->hotelId, guest->guestName, guest->guestNum,
                                            guest->roomNum, {m_lifetime, answered}, reloadWhenInDoubt());
}

void Checkout::take(const Ref<PosMasterDto> &figures)
{
    m_figures = figures;
    m_listener.show(figures);
}

/// An open bill keeps its fresh figures, so that a second try pays what is due now.
void Checkout::confirmScan(const amf::Value &reply)
{
    const auto read = [this, reply](const Ref<PosMasterDto> &bill) {
        if (isSettled(bill))
            return m_listener.settled();
        take(bill);
        m_listener.warn(unconfirmedCheckout(reply), {});
    };
    // Also drops a load still under way, whose older figures could otherwise replace those of this
    // read.
    m_lastLoad.renew();
    // The reply hangs on m_lastLoad but the fault on m_lifetime: a later load makes this answer
    // superfluous, yet a fault here is still told to the waiter.
    PosMasterFacade::getPosMasterDtoByAccnt(m_bill.accnt, m_bill.tableNo, "I", {m_lastLoad, read},
                                            onUnreadOutcome({m_lifetime, [this] { warnAndReload(InDoubt); }}));
}

bool Checkout::maySend()
{
    // filledHead copies this head and dereferences the copy, so no request can be built without
    // one.
    if (!m_bill.posMatser)
        return false;
    if (!m_figures) {
        warnAndReload("未读取到账单，不能结账，将重新读取");
        return false;
    }
    const Text refusal = refusalOf(*m_figures);
    if (refusal.isPresent())
        m_listener.warn(refusal, {});
    return refusal.isAbsent();
}

Ref<PosMaster> Checkout::filledHead() const
{
    Ref<PosMaster> head = copyOf(m_bill.posMatser);
    fillBillHead(*head, m_bill.pcCode, m_bill.tableNo);
    return head;
}

Ref<PosCheckOutInfoDto> Checkout::payment(const Text &payCode) const
{
    // Call this only after maySend has agreed, because m_figures is dereferenced unchecked. Taking
    // the due from the stored figures keeps the amount sent equal to the one shown.
    auto request = make<PosCheckOutInfoDto>();
    request->set_payCode(payCode);
    request->set_credit(dueOf(*m_figures).toFixed());
    return request;
}

FaultCallback Checkout::reloadWhenInDoubt()
{
    return onUnknownOutcome({m_lifetime, [this] { warnAndReload(InDoubt); }});
}

/// The figures shown stay under the warning, for the waiter to check what the guest paid against them, but nothing is
/// paid by them any more. Once the warning has been read they are blanked and read afresh, so that a read that fails
/// leaves no figures that look current. Waiting for the waiter gives a slow server time to finish, and a second fault
/// cannot cover the first.
void Checkout::warnAndReload(const Text &warning)
{
    // Cleared directly and not through take, which would blank the screen as well.
    m_figures = {};
    m_listener.warn(warning, {m_lifetime, [this] { load(); }});
}

} // namespace zebo
