/*
 * Judges whether a payment and a typed amount can be refunded, and sends the refund. The state
 * that matters is m_hasGone: refunded and inDoubt set it, and from then on send does nothing. A
 * fault whose outcome is known leaves it unset, so another amount can be sent.
 */
#include "workflow/checkout/Refund.h"

#include "base/Decimal.h"
#include "record/dto/PosMasterDto.h"
#include "remote/facade/PosMasterFacade.h"
#include "workflow/checkout/PayCode.h"
#include "workflow/checkout/UnknownOutcome.h"

namespace zebo {

namespace {

constexpr auto InDoubt = "退款结果未知，可能已经退款。请核对付款金额，不要重复退款";

} // namespace

Ref<PosAccount> firstPaymentOf(const PosMasterDto &bill)
{
    // For an empty list value(0) gives a null Ref instead of failing; refundRefusal accepts that
    // null.
    return orEmpty(bill.list3()).value(0);
}

Text payMethodOf(const PosAccount &payment)
{
    static const QHash<QString, Text> names{
        {PayCode::WeChat, "WEIXIN"}, {PayCode::Alipay, "ALIPAY"}, {PayCode::Room, "ROOM"}};
    return names.value(payment.paycode().orEmpty());
}

Text refundRefusal(const Ref<PosAccount> &payment)
{
    if (!payment)
        return "该账单没有付款记录";
    if (!PayCode::isScan(payment->paycode()))
        return "该付款不支持退款操作";
    if (!(Decimal::fromText(payment->credit()) > 0))
        return "没有可退金额";
    return {};
}

Text refundAmount(const Text &typed)
{
    // Rounded before the comparison, so "0.004" becomes zero and is absent, while "12.5" is sent
    // as "12.50".
    const Decimal amount = Decimal::fromText(typed).rounded();
    return amount > 0 ? Text(amount.toFixed()) : Text();
}

Refund::Refund(Ref<PosAccount> payment, Listener listener)
    : m_payment(std::move(payment))
    , m_listener(std::move(listener))
{
}

void Refund::send(const Text &typed)
{
    if (m_hasGone)
        return;
    const Text amount = refundAmount(typed);
    if (amount.isAbsent())
        return m_listener.warn("请输入有效的退款金额", {});
    PosMasterFacade::updateSimphonyCancelPayAccount(amount, m_payment, {m_lifetime, [this] { refunded(); }},
                                                    onUnknownOutcome({m_lifetime, [this] { inDoubt(); }}));
}

void Refund::refunded()
{
    // Set before the listener is told, so that a send made from within its callbacks is ignored.
    // The Refund must outlive finished(), since m_listener is used again after it.
    m_hasGone = true;
    m_listener.finished();
    m_listener.changed();
}

/// The typed amount must not stay one tap away, and the payment is read again only once the waiter knows why.
void Refund::inDoubt()
{
    m_hasGone = true;
    m_listener.finished();
    m_listener.warn(InDoubt, m_listener.changed);
}

} // namespace zebo
