/*
 * Refunds payments from the 账单 screen and compares the list shown with what the hotel has left of
 * the payment. A test searches for a table, taps a payment, enters an amount and confirms; after
 * the refund the app searches again, so the list comes from the server. Failures are placed on
 * either of these two calls, because a lost refund reply and a failed search leave the waiter with
 * different doubts.
 */
#include "waiter/Scenario.h"

namespace zebo::test {

namespace {

const QString RefundCall = "updateSimphonyCancelPayAccount";
const QString SearchCall = "getSimphonyMasterPayInfo";

// Starts each test logged in, in the Varnel context and on the 账单 screen. As a Scenario it taps
// and types directly instead of through a Waiter variable.
class Refund : public Scenario {
protected:
    Refund()
        : Scenario(Varnel)
    {
        logIn();
        tap("账单");
    }

    void search(const QString &table)
    {
        type("请输入桌号查询", table);
        tap("搜索");
    }

    /// Up to the last tap, for the WeChat payment of 80.00 at table 1.
    void prepareRefund(const QString &amount)
    {
        search("1");
        tap("WEIXIN");
        type("退款金额", amount);
    }

    // Read from the hotel's database, not from the screen, so a stale list cannot hide a wrong
    // refund. It needs table 1 to have at least one payment.
    QString leftOfPayment() const { return hotel.billAt("1").payments.at(0).credit; }
};

} // namespace

TEST_F(Refund, APartAndThenTheRestIsRefundedOnceEach)
{
    // The blanks around the table number must be dropped, or the search would find nothing.
    search(" 1 ");
    screenshot("payments");
    EXPECT_THAT(rows(), ElementsAre(HasText("消费金额: 80.00 付款方式: WEIXIN 付款金额: 80.00")));

    tap("WEIXIN");
    type("退款金额", "12.5");
    screenshot("refund");
    doubleTap("确定");
    // 80.00 - 12.50; a second refund from the double tap would leave 55.00.
    EXPECT_EQ(leftOfPayment(), "67.50");
    EXPECT_EQ(hotel.calls(RefundCall).at(0).arguments[0], "12.50");

    tap("WEIXIN");
    tap("[全部退款]");
    doubleTap("确定", 150ms);
    EXPECT_EQ(leftOfPayment(), "0.00");
    // Two refunds from two double taps: 12.50 and then the remaining 67.50.
    EXPECT_THAT(hotel.calls(RefundCall), SizeIs(2));

    tap("WEIXIN");
    EXPECT_THAT(answer(), HasText("没有可退金额"));
}

TEST_F(Refund, ARefusedAmountKeepsThePopUpOpen)
{
    // Greater than zero as typed, but 0.00 once it is rounded to two decimals.
    prepareRefund("0.004");
    tap("确定");
    EXPECT_THAT(answer(), HasText("请输入有效的退款金额"));
    EXPECT_THAT(hotel.calls(RefundCall), IsEmpty());

    // Typed without opening the payment again, which works only because the refusal left the
    // pop-up open. The amount is 0.01 above what can be refunded.
    type("退款金额", "80.01");
    tap("确定");
    EXPECT_THAT(answer(), HasText("退款金额超过可退金额"));

    tap("取消");
    EXPECT_EQ(popUp(), "");
    EXPECT_EQ(leftOfPayment(), "80.00");
}

TEST_F(Refund, AfterALostReplyTheWaiterIsToldAndSeesWhatIsLeft)
{
    prepareRefund("30");
    hotel.failNext(RefundCall, Failure::DropAfterWork);
    // The second tap falls on the warning's own button.
    doubleTap("确定", 150ms);
    screenshot("refund-unknown");
    EXPECT_THAT(popUp(), HasText("退款结果未知"));
    // The 30 is already refunded on the server, but the list behind the warning is still the old
    // one. It is read again after the answer and then shows 80.00 - 30.00.
    EXPECT_THAT(rows(), ElementsAre(HasText("付款金额: 80.00")));

    answer();
    EXPECT_EQ(popUp(), "");
    EXPECT_THAT(rows(), ElementsAre(HasText("付款金额: 50.00")));
    EXPECT_THAT(hotel.calls(RefundCall), SizeIs(1));
}

TEST_F(Refund, TheWarningOfALostReplyLeavesThePaymentInSight)
{
    // Newer bills of the table, paid in cash, push its WeChat payment down the list.
    qint64 newer = 3000000010;
    // The payment takes its account number from the bill just inserted, which is found again by
    // its id. The id rises with each call, so the next bill is newer still.
    const auto addCashBill = [&] {
        hotel.execute(u"INSERT INTO pos_master (id, pccode, tableno, gsts, sta, shift, create_user)"
                      " VALUES (%1, '01', '1', 2, 'O', '2', 'W01')"_s.arg(newer));
        hotel.execute(u"INSERT INTO pos_account (accnt, shift, empid, paycode, amount, credit)"
                      " SELECT accnt, shift, create_user, 'CASH', 50, 50 FROM pos_master WHERE id = %1"_s.arg(newer));
        ++newer;
    };
    addCashBill();
    addCashBill();
    // In the third row the warning has room below the payment; in the fourth, only above it.
    for (const int row : {2, 3}) {
        if (row == 3)
            addCashBill();
        prepareRefund("10");
        hotel.failNext(RefundCall, Failure::DropAfterWork);
        tap("确定");
        EXPECT_THAT(popUp(), HasText("退款结果未知"));
        // Rows count from 0: two cash bills put the payment at index 2, and the third moves it to
        // 3.
        EXPECT_THAT(rows().value(row), HasText("WEIXIN"));
        screenshot(u"refund-unknown-row-%1"_s.arg(row + 1));
        EXPECT_FALSE(finger.popUpArea().intersects(finger.rectOf("WEIXIN"))) << row;
        answer();
    }
    EXPECT_THAT(hotel.calls(RefundCall), SizeIs(2));
}

TEST_F(Refund, NoRowFromBeforeARefundStaysWhenTheSearchFails)
{
    prepareRefund("30");
    hotel.failNext(SearchCall, Failure::DropBeforeWork);
    tap("确定");
    answer();

    // The refund itself went through: 80.00 - 30.00. Only the search after it failed, so a row
    // kept on the screen would still offer the old 80.00.
    EXPECT_EQ(leftOfPayment(), "50.00");
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(Refund, WhatCannotBeRefundedSaysWhy)
{
    search(" ");
    EXPECT_THAT(answer(), HasText("请输入桌号"));
    search("7");
    tap("ROOM");
    EXPECT_THAT(answer(), HasText("该付款不支持退款操作"));
    search("3");
    // A bill without payments is listed by its account number, and tapping it has to explain
    // itself too.
    tap("P2103070001");
    EXPECT_THAT(answer(), HasText("该账单没有付款记录"));
}

} // namespace zebo::test
