#include "workflow/checkout/Refund.h"

#include "base/Decimal.h"
#include "record/dto/PosMasterDto.h"
#include "workflow/checkout/PayCode.h"

namespace zebo {

Ref<PosAccount> firstPaymentOf(const PosMasterDto &bill)
{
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
    const Decimal amount = Decimal::fromText(typed).rounded();
    return amount > 0 ? Text(amount.toFixed()) : Text();
}

} // namespace zebo
