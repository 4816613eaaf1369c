#include "waiter/Waiter.h"

namespace zebo::test {

using sandbox::Failure;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const QString RefundCall = "updateSimphonyCancelPayAccount";
const QString SearchCall = "getSimphonyMasterPayInfo";

class Refund : public testing::Test {
protected:
    Refund()
    {
        waiter.logIn();
        waiter.tap("账单");
    }

    void search(const QString &table)
    {
        waiter.type("请输入桌号查询", table);
        waiter.tap("搜索");
    }

    /// Up to the last tap, for the WeChat payment of 80.00 at table 1.
    void prepareRefund(const QString &amount)
    {
        search("1");
        waiter.tap("WEIXIN");
        waiter.type("退款金额", amount);
    }

    QString leftOfPayment() const { return hotel.billAt("1").payments.at(0).credit; }

    Waiter waiter{Varnel};
    sandbox::SandboxHotel &hotel = waiter.hotel;
};

} // namespace

TEST_F(Refund, APartAndThenTheRestIsRefundedOnceEach)
{
    search(" 1 ");
    waiter.screenshot("payments");
    EXPECT_THAT(waiter.rows(), ElementsAre(HasText("消费金额: 80.00 付款方式: WEIXIN 付款金额: 80.00")));

    waiter.tap("WEIXIN");
    waiter.type("退款金额", "12.5");
    waiter.screenshot("refund");
    waiter.doubleTap("确定");
    EXPECT_EQ(leftOfPayment(), "67.50");
    EXPECT_EQ(hotel.calls(RefundCall).at(0).arguments[0], "12.50");

    waiter.tap("WEIXIN");
    waiter.tap("[全部退款]");
    waiter.doubleTap("确定", 150ms);
    EXPECT_EQ(leftOfPayment(), "0.00");
    EXPECT_THAT(hotel.calls(RefundCall), SizeIs(2));

    waiter.tap("WEIXIN");
    EXPECT_THAT(waiter.answer(), HasText("没有可退金额"));
}

TEST_F(Refund, ARefusedAmountKeepsThePopUpOpen)
{
    prepareRefund("0.004");
    waiter.tap("确定");
    EXPECT_THAT(waiter.answer(), HasText("请输入有效的退款金额"));
    EXPECT_THAT(hotel.calls(RefundCall), IsEmpty());

    waiter.type("退款金额", "80.01");
    waiter.tap("确定");
    EXPECT_THAT(waiter.answer(), HasText("退款金额超过可退金额"));

    waiter.tap("取消");
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_EQ(leftOfPayment(), "80.00");
}

TEST_F(Refund, AfterALostReplyTheWaiterIsToldAndSeesWhatIsLeft)
{
    prepareRefund("30");
    hotel.failNext(RefundCall, Failure::DropAfterWork);
    // The second tap falls on the warning's own button.
    waiter.doubleTap("确定", 150ms);

    EXPECT_THAT(waiter.answer(), HasText("退款结果未知"));
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_THAT(waiter.rows(), ElementsAre(HasText("付款金额: 50.00")));
    EXPECT_THAT(hotel.calls(RefundCall), SizeIs(1));
}

TEST_F(Refund, NoRowFromBeforeARefundStaysWhenTheSearchFails)
{
    prepareRefund("30");
    hotel.failNext(SearchCall, Failure::DropBeforeWork);
    waiter.tap("确定");
    waiter.answer();

    EXPECT_EQ(leftOfPayment(), "50.00");
    EXPECT_THAT(waiter.rows(), IsEmpty());
}

TEST_F(Refund, WhatCannotBeRefundedSaysWhy)
{
    search(" ");
    EXPECT_THAT(waiter.answer(), HasText("请输入桌号"));
    search("7");
    waiter.tap("ROOM");
    EXPECT_THAT(waiter.answer(), HasText("该付款不支持退款操作"));
    search("3");
    waiter.tap("P2103070001");
    EXPECT_THAT(waiter.answer(), HasText("该账单没有付款记录"));
}

} // namespace zebo::test
