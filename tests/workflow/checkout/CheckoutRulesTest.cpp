/*
 * Pins the money rules of the checkout with tables of inputs and expected results. Records and
 * faults are built in memory and handed straight to the rule, so no server takes part. The rules
 * cover the sum due, failures that leave a payment in doubt, replies that count as settled, and
 * what may be refunded. Where a rule returns a refusal, a null text means that there is none.
 */
#include "platform/RemotingChannel.h"
#include "record/dto/PosMasterDto.h"
#include "record/entity/PosMaster.h"
#include "support/Test.h"
#include "workflow/checkout/Checkout.h"
#include "workflow/checkout/CheckoutSummary.h"
#include "workflow/checkout/FoGuest.h"
#include "workflow/checkout/Refund.h"
#include "workflow/checkout/UnknownOutcome.h"

namespace zebo::test {

TEST(CheckoutRules, TheDueIsWhatIsLeftAfterDiscountAndPayments)
{
    // The due is amount plus service, less discount and payments, whose sign does not matter: 100
    // + 10 - 5 - 20 = 85, with -5 and -20 as well. Empty, null and blank count as zero, but an
    // unreadable number makes the result "NaN". Halves round up as decimals (1.005 gives 1.01),
    // and 20 - 20.004 gives "0.00" without a minus sign.
    const struct {
        Text amount, service, discount, paid;
        const char *due;
    } cases[] = {
        {"100.00", "10.00", "5.00", "20.00", "85.00"},
        {"100.00", "10.00", "-5.00", "-20.00", "85.00"},
        {"88", "", {}, " ", "88.00"},
        {"1.005", "0", "0", "0", "1.01"},
        {"20", "0", "0", "20.004", "0.00"},
        {"20", "0", "0", "30", "-10.00"},
        {"20", "0", "九折", "0", "NaN"},
    };
    for (const auto &[amount, service, discount, paid, due] : cases) {
        PosMasterDto bill;
        bill.set_amount(amount);
        bill.set_srvamount(service);
        bill.set_dscamount(discount);
        bill.set_credit(paid);
        bill.set_taxamount("6.00");
        const CheckoutSummary summary = CheckoutSummary::of(bill, CheckoutSummary::BillNumber::Short);
        EXPECT_EQ(summary.due, due);
        // The discount is passed on as it was written, even where it cannot be calculated with.
        EXPECT_EQ(summary.discount, discount);
        // The bill's tax of 6.00 is neither shown nor added to the due.
        EXPECT_EQ(summary.tax, "0.00");
    }
}

TEST(CheckoutRules, OnlyARefusalOrAnUnsentRequestProvesThatNoMoneyMoved)
{
    const amf::Value business = amf::Value::object({{u"from"_s, "QX"}});
    // `Server.Processing` falls on both sides: with one of the two details it is a refusal,
    // without a detail the outcome stays unknown. Of the transport faults, only the one for an
    // unsent message rules out that the server has acted.
    const std::pair<ErrorMessage, bool> cases[] = {
        {{.faultCode = "1", .extendedData = business}, false},
        {{.faultCode = "Server.Processing", .faultDetail = "SESSION_INVALID"}, false},
        {{.faultCode = "Server.Processing", .faultDetail = "POS_BIZ_DATE_CHANGE"}, false},
        {{.faultCode = TransportFault::MessageSend}, false},
        {{.faultCode = TransportFault::CallFailed}, true},
        {{.faultCode = TransportFault::RequestTimeout}, true},
        {{.faultCode = TransportFault::DeliveryInDoubt}, true},
        {{.faultCode = "Server.Processing"}, true},
    };
    for (const auto &[fault, isUnknown] : cases)
        EXPECT_EQ(isOutcomeUnknown(fault), isUnknown) << testing::PrintToString(fault.faultCode);
}

TEST(CheckoutRules, ALostReplyToAReadLeavesNoMoneyInDoubt)
{
    bool isInDoubt = false;
    const FaultCallback callback = onUnknownOutcome([&] { isInDoubt = true; });
    FaultEvent read;
    read.message.faultCode = TransportFault::RequestTimeout;
    read.onlyReads = true;
    // A read ends in an error that asks to try again, and the handler for doubt is not called.
    EXPECT_THAT([&] { callback(read); }, testing::ThrowsMessage<Error>(testing::HasSubstr("未能读取后台数据,请重试")));
    EXPECT_FALSE(isInDoubt);

    // The same fault on the same event: this flag alone now sends it to the handler, and nothing
    // is thrown.
    read.onlyReads = false;
    EXPECT_NO_THROW(callback(read));
    EXPECT_TRUE(isInDoubt);
}

TEST(CheckoutRules, OnlyAZeroSettlesAPostingAndNoRefusalIsBlank)
{
    const Text noReason = "挂账未成功，服务器未说明原因";
    // The reply must be exactly "0": "0,房号有误" starts with it and is still a refusal. Blank and
    // null replies get a fixed reason, so the waiter never faces an empty message.
    const std::pair<Text, Text> cases[] = {
        {"0", {}}, {"0,房号有误", "0,房号有误"}, {"", noReason}, {" ", noReason}, {{}, noReason},
    };
    for (const auto &[reply, refusal] : cases)
        EXPECT_EQ(postingRefusal(reply), refusal) << testing::PrintToString(reply);
}

TEST(CheckoutRules, AScanIsSettledOnlyWhenTheBillIsNoLongerOpen)
{
    // Without a state the bill has no master record at all, which is a different case from no
    // bill. Both count as settled.
    const auto bill = [](std::optional<Text> state) {
        auto read = make<PosMasterDto>();
        if (state) {
            read->set_posMaster(make<PosMaster>());
            read->posMaster()->set_sta(*state);
        }
        return read;
    };
    EXPECT_TRUE(isSettled({}));
    EXPECT_TRUE(isSettled(bill(std::nullopt)));
    EXPECT_TRUE(isSettled(bill("O")));
    EXPECT_FALSE(isSettled(bill("I")));

    const Text unconfirmed = "服务器未确认结账,请核对账单";
    // Only a text with something in it is added on a second line. A number, an object or a blank
    // leaves the bare warning.
    const std::pair<amf::Value, Text> replies[] = {
        {amf::Value(), unconfirmed},
        {"", unconfirmed},
        {" ", unconfirmed},
        {0, unconfirmed},
        {amf::Value::object({{u"msg"_s, "余额不足"}}), unconfirmed},
        {"余额不足", "服务器未确认结账,请核对账单\n余额不足"},
    };
    for (const auto &[reply, warning] : replies)
        EXPECT_EQ(unconfirmedCheckout(reply), warning) << testing::PrintToString(reply);
}

TEST(CheckoutRules, OnlyAFirstPaymentByScanWithSomethingLeftIsRefunded)
{
    const struct {
        QList<std::pair<Text, Text>> payments;
        Text refusal;
    } cases[] = {
        {{{"PUN_WEIXIN", "0.01"}}, {}},
        {{{"PUN_ALIPAY", "30"}, {"PUN_ROOM", "5"}}, {}},
        {{{"PUN_ROOM", "5"}, {"PUN_ALIPAY", "30"}}, "该付款不支持退款操作"},
        {{{{}, "5"}}, "该付款不支持退款操作"},
        {{{"PUN_WEIXIN", "0.00"}}, "没有可退金额"},
        {{{"PUN_WEIXIN", "-30"}}, "没有可退金额"},
        {{{"PUN_WEIXIN", "abc"}}, "没有可退金额"},
        {{}, "该账单没有付款记录"},
    };
    for (const auto &[payments, refusal] : cases) {
        List<PosAccount> accounts;
        for (const auto &[payCode, credit] : payments) {
            const auto &account = accounts.emplaceBack(make<PosAccount>());
            account->set_paycode(payCode);
            account->set_credit(credit);
        }
        PosMasterDto bill;
        bill.set_list3(accounts);
        EXPECT_EQ(refundRefusal(firstPaymentOf(bill)), refusal);
    }
}

TEST(CheckoutRules, ARefundIsAtLeastOneCentAndHasTwoDecimals)
{
    // Rounding comes before the check for zero: 0.005 becomes 0.01 and is sent, 0.004 becomes 0.00
    // and is refused. Blanks around the number are dropped, but a decimal comma is not understood.
    const std::pair<Text, Text> cases[] = {
        {"7", "7.00"}, {" 12.5 ", "12.50"}, {"0.005", "0.01"}, {"0.004", {}},
        {"0", {}},     {"-1", {}},          {" ", {}},         {"1,50", {}},
    };
    for (const auto &[typed, sent] : cases)
        EXPECT_EQ(refundAmount(typed), sent) << testing::PrintToString(typed);
}

} // namespace zebo::test
