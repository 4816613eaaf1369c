/*
 * Each test taps through sending W01's picks and then compares what the screen says with what the
 * sandbox hotel holds: its calls, the lines of the bill and the remark. SetUp leaves the waiter on
 * the page that 下单 opens, with 米饭 3 and 拍黄瓜 1 not yet sent. Failures are armed on the hotel before
 * the tap that causes the request, because they apply to calls still to come.
 */
#include "waiter/Scenario.h"

namespace zebo::test {

namespace {

const QString Factor = u"请输入倍数"_s;
const QString ChangeNum = u"updateCahngeNum"_s;
const QString SendOrder = u"updateOrderToDetail"_s;

/// W01 is about to send two dishes for table 5, where the cash desk has a pending line too.
class Send : public Scenario {
protected:
    void SetUp() override
    {
        logIn();
        tap("5");
        tap("点菜");
        pick("米饭", 3);
        pick("拍黄瓜");
        tapEach({"选好了", "下单"});
    }

    void changeBy(const QString &factor, const QString &action)
    {
        tap("整单操作");
        type(Factor, factor);
        tap(action);
    }

    // Read from the hotel's bill, not from the screen, so a changed row counts only once the
    // server has it.
    QStringList pending() { return summary(hotel.billAt("5").pending); }
};

} // namespace

TEST_F(Send, PostsThisStationsLinesOnceWithTheRemark)
{
    EXPECT_FALSE(sees("麻婆豆腐"));
    // 加快 is tapped twice and so is off again. The others come out in another order than they were
    // tapped: 赶时间 is first here but third in the remark, and the typed text is last.
    tapEach({"整单备注", "赶时间", "叫起", "加快", "等叫", "加快", "先上凉菜"});
    type("手工输入：", "靠窗");
    screenshot("remark");
    tapEach({"确定", "整单备注"});
    EXPECT_FALSE(finger.isChosen("叫起"));
    EXPECT_EQ(valueOf("手工输入："), "");
    tap("返回");
    screenshot("send");

    tapEach({"确定", "否"});
    EXPECT_THAT(hotel.calls(SendOrder), IsEmpty());
    tap("确定");
    doubleTap("是");

    // The double tap on 是 must still give one call. 麻婆豆腐 stays pending, as it is not this
    // station's line.
    const sandbox::Bill bill = hotel.billAt("5");
    EXPECT_EQ(hotel.calls(SendOrder).size(), 1);
    EXPECT_THAT(summary(bill.sent), ElementsAre("东坡肉 1 68.00", "米饭 3 9.00", "拍黄瓜 1 18.00"));
    EXPECT_THAT(pending(), ElementsAre("麻婆豆腐 1 26.00"));
    EXPECT_EQ(bill.sent.last().orderRemark, "叫起,等叫,赶时间,先上凉菜,靠窗");
    EXPECT_TRUE(sees("我的点菜"));
}

TEST_F(Send, AFailureIsToldAndKeepsLinesAndRemark)
{
    tapEach({"整单备注", "加快", "确定"});
    // DropAfterWork has to be last: the server does post the lines then, and an earlier place
    // would leave nothing to send for the next failure.
    const std::pair<Failure, QString> failures[] = {{Failure::BusinessFault, sandbox::BusinessFaultText},
                                                    {Failure::DropBeforeWork, "DeliveryInDoubt"},
                                                    {Failure::DropAfterWork, "DeliveryInDoubt"}};
    for (const auto &[failure, told] : failures) {
        hotel.clearCalls();
        hotel.failNext(SendOrder, failure);
        tapEach({"确定", "是"});
        EXPECT_EQ(hotel.calls(SendOrder).size(), 1);
        EXPECT_THAT(answer(), HasText(told));
        EXPECT_EQ(valueOf("整单备注"), "加快,");
        EXPECT_TRUE(sees("米饭"));
    }
    // One line was sent before the test and two came with the last failure, 1 + 2 = 3. The first
    // two attempts added nothing.
    EXPECT_EQ(hotel.billAt("5").sent.size(), 3);
}

TEST_F(Send, MultipliesAndDividesTheSelectedLines)
{
    tapEach({"整单备注", "加快", "确定", "米饭", "拍黄瓜", "整单操作"});
    screenshot("batch");
    tap("整单乘*");
    EXPECT_THAT(answer(), HasText("请输入菜项倍数！"));
    type(Factor, "3");
    doubleTap("整单乘*");

    // One call for each selected line, and none from the tap without a factor or from the second
    // half of the double tap.
    EXPECT_EQ(hotel.calls(ChangeNum).size(), 2);
    EXPECT_THAT(rows(), ElementsAre("1 米饭 27.00 9", "2 拍黄瓜 54.00 3"));
    EXPECT_EQ(valueOf("整单备注"), "");

    tap("米饭");
    changeBy("2", "整单除/");
    EXPECT_THAT(pending(), ElementsAre("麻婆豆腐 1 26.00", "米饭 4.5 13.50", "拍黄瓜 3 54.00"));
    tap("返回");
    // Sent and pending lines together: 68.00 + 26.00 + 13.50 + 54.00 = 161.50, and 1 + 1 + 4.5 + 3
    // = 9.5.
    EXPECT_THAT(finger.visibleTexts(), Contains(HasText("161.50/9.5")));
}

TEST_F(Send, ALineChangesOnlyWhenAcceptedSoTryingAgainNeverMultipliesTwice)
{
    tapEach({"米饭", "拍黄瓜"});
    hotel.failNext(ChangeNum, Failure::DropAfterWork);
    // The 2 counts calls from now, so one line's reply is lost after the work and the other line
    // is refused.
    hotel.failNext(ChangeNum, Failure::BusinessFault, 2);
    changeBy("2", "整单乘*");
    tapEach({"确定", "确定"});
    EXPECT_THAT(rows("米饭"), ElementsAre("1 米饭 9.00 3.00", "2 拍黄瓜 18.00 1.00"));

    hotel.failNext(ChangeNum, Failure::BusinessFault);
    tap("整单乘*");
    EXPECT_THAT(answer(), HasText(sandbox::BusinessFaultText));
    changeBy("2", "整单乘*");
    EXPECT_THAT(answer(), HasText("请选择要操作的菜项！"));
    finger.tapAt({5, 500});

    // The two requests travel side by side, so either may be the one that was refused.
    tap(sees("米饭 9.00") ? "米饭" : "拍黄瓜");
    changeBy("2", "整单乘*");
    EXPECT_THAT(pending(), ElementsAre("麻婆豆腐 1 26.00", "米饭 6 18.00", "拍黄瓜 2 36.00"));
}

TEST_F(Send, RemarksAndReturnReasonsAreThoseOfTheLatestLogin)
{
    // Both lists are opened before the codes change, so that stale copies could show up after the
    // next login.
    tapEach({"整单备注", "返回", "返回", "东坡肉", "退菜操作"});
    EXPECT_TRUE(sees("客人点错"));
    tapEach({"返回", "返回", "返回"});
    hotel.execute("UPDATE code_base SET descript = '新' || descript");
    hotel.publish("CodeBase");
    logOut();

    logIn();
    tapEach({"餐位图", "5", "下单", "整单备注"});
    EXPECT_TRUE(sees("新赶时间"));
    tapEach({"返回", "返回", "东坡肉", "退菜操作"});
    EXPECT_TRUE(sees("新客人点错"));
}

} // namespace zebo::test
