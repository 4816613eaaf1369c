/*
 * Changes, reprices, seasons, deletes and returns single lines of table 3, and checks the result
 * both on screen and in the sandbox hotel's bill. Most of the rules concern returns: who may make
 * them, how many may go back, and how Varnel differs by keeping the line and adding a negative
 * one. Whatever changes the context or the dish data comes before the table is opened, as opening
 * it includes the login.
 */
#include "waiter/Scenario.h"

namespace zebo::test {

namespace {

const QString Cancel = u"updateCanclePlu"_s;
const QString VarnelCancel = u"updateCanclePluSimphony"_s;
const QString Returns = u"SELECT * FROM pos_return"_s;

/// Table 3 has been sent 茶位费 4, 宫保鸡丁 2 and 生啤 2.
class Line : public Scenario {
protected:
    void openTable3(const QString &user = u"W01"_s)
    {
        logIn(user);
        tap("3");
    }

    void approveAsSupervisor()
    {
        type("账号: ", "s01");
        type("密码: ", "8888");
        tap("确定");
    }

    /// What was returned, each as "name quantity reason".
    QStringList returns()
    {
        QStringList found;
        // The first column is left out, so a row reads like "宫保鸡丁 1.00 02"; the result depends on
        // the column order of pos_return.
        for (const QStringList &row : hotel.query(Returns))
            found.append(row.mid(1).join(u' '));
        return found;
    }

    sandbox::Bill bill() { return hotel.billAt("3"); }
};

} // namespace

TEST_F(Line, APendingOneIsChangedRepricedSeasonedAndDeleted)
{
    openTable3();
    tap("点菜");
    pick("厨师推荐");
    pick("米饭");
    tapEach({"选好了", "厨师推荐"});
    screenshot("line-operations");

    // A price that is not a number is refused, and the form stays open for the correction.
    tap("更改价格");
    type("金额", "时价");
    tap("确   定");
    EXPECT_THAT(answer(), HasText("金额输入有误,请重新输入！"));
    type("金额", "66");
    screenshot("price");
    doubleTap("确   定");

    tapEach({"厨师推荐", "更改数量"});
    type("数量", "0");
    tap("确   定");
    EXPECT_THAT(answer(), HasText("数量必须大于0"));
    type("数量", "2");
    screenshot("quantity");
    doubleTap("确   定");

    tapEach({"厨师推荐", "口味烧法", "少盐", "微辣"});
    type("备注", "分两盘");
    doubleTap("确定");

    // 否 must keep the line, so that the second 删除菜项 still finds it.
    tapEach({"米饭", "删除菜项", "否", "删除菜项"});
    doubleTap("是");

    // The new price and the new quantity work together: 2 x 66.00 = 132.00.
    EXPECT_THAT(summary(bill().pending), ElementsAre("厨师推荐 2 132.00"));
    EXPECT_TRUE(sees("厨师推荐 132.00 2.00 少盐,微辣,分两盘"));
    EXPECT_FALSE(sees("米饭"));
    EXPECT_EQ(hotel.calls("updateCahngePrice").size(), 1);
    EXPECT_EQ(hotel.calls("updateCahngeNum").size(), 2);
    EXPECT_EQ(hotel.calls("updatePluCook").size(), 1);
    EXPECT_EQ(hotel.calls(Cancel).size(), 1);
}

TEST_F(Line, SeafoodIsWeighedOnTheKeypadAndTheListStaysWhereItWas)
{
    openTable3();
    tap("点菜");
    // Six dishes make the list long enough for the last one to lie further down, where a list that
    // jumped back to its top would hide it.
    for (const char *dish : {"拍黄瓜", "口水鸡", "桂花糖藕", "夫妻肺片", "老醋花生", "梭子蟹"})
        pick(dish);
    tapEach({"确定", "选好了", "梭子蟹", "更改数量"});
    // CE wipes the 9, and the keys then spell 0.75. At 118.00 a unit that makes 88.50.
    tapEach({"数量", "9", "CE", "数量", "0", ".", "7", "5", "OK", "确   定"});

    EXPECT_EQ(summary(bill().pending).last(), "梭子蟹 0.75 88.50");
    EXPECT_THAT(finger.visibleTexts(), Contains(HasText("梭子蟹 88.50")));
}

TEST_F(Line, ASentOneIsRepricedAndEditedAsASentLine)
{
    openTable3();
    tap("点菜");
    pick("厨师推荐");
    pick("临时菜");
    tapEach({"返回", "选好了", "下单", "是", "确定", "是"});

    tapEach({"厨师推荐", "更改价格"});
    type("金额", "66");
    tapEach({"确   定", "临时菜", "临时菜操作"});
    type("名称", "开瓶费");
    type("金额", "50");
    doubleTap("确   定");

    // The first three lines are those that table 3 had been sent from the start.
    EXPECT_THAT(summary(bill().sent).mid(3), ElementsAre("厨师推荐 1 66.00", "开瓶费 1 50.00"));
    EXPECT_EQ(hotel.calls("updateCahngeDescriptOr").size(), 1);
}

TEST_F(Line, IsReturnedWithItsReasonAfterAQuestion)
{
    openTable3();
    tapEach({"宫保鸡丁", "退菜操作"});
    EXPECT_EQ(valueOf("数量"), "2.00");
    type("数量", "1");
    // 否 drops the first reason, and another can be chosen without reopening the form.
    tapEach({"客人点错", "否"});
    screenshot("return");
    tap("上菜太慢");
    doubleTap("是");

    // The reason is stored as its code, 02, and not as the text tapped; in Varnel the text itself
    // is stored.
    EXPECT_THAT(returns(), ElementsAre("宫保鸡丁 1.00 02"));
    EXPECT_TRUE(sees("宫保鸡丁 38.00 1.00"));
}

TEST_F(Line, APerGuestCountFollowsTheGuestsAndIsNeitherChangedNorReturnedByHand)
{
    const auto refusal = HasText("该菜品数量随人数变化,请修改人数");
    openTable3();
    tap("点菜");
    pick("餐具");
    tap("选好了");
    // One pick gives four, one for each guest of table 3, at 2.00 each.
    EXPECT_THAT(summary(bill().pending), ElementsAre("餐具 4 8.00"));

    tapEach({"餐具", "更改数量"});
    screenshot("per-guest-refusal");
    EXPECT_THAT(answer(), refusal);
    EXPECT_EQ(screen(), "单菜操作");
    tapEach({"返回", "茶位费", "退菜操作"});
    EXPECT_THAT(answer(), refusal);
    EXPECT_EQ(screen(), "单菜操作");

    tapEach({"返回", "下单", "餐具", "整单操作"});
    type("请输入倍数", "2");
    // Multiplying the whole order is refused because one pending line follows the guests; its
    // count stays at 4.
    tap("整单乘*");
    EXPECT_THAT(answer(), refusal);

    EXPECT_THAT(hotel.calls("updateCahngeNum"), IsEmpty());
    EXPECT_THAT(hotel.calls(Cancel), IsEmpty());
    EXPECT_THAT(summary(bill().sent).first(), "茶位费 4 16.00");
    EXPECT_THAT(summary(bill().pending), ElementsAre("餐具 4 8.00"));
}

TEST_F(Line, AnOpenItemThatFollowsTheGuestsTakesANewNameButKeepsItsCount)
{
    // The change makes 茶位费 editable through 临时菜操作 while its count still follows the guests.
    hotel.execute("UPDATE pos_detail SET flag = '00100000000100000000' WHERE code = 'CWF'");
    openTable3();
    tapEach({"茶位费", "临时菜操作"});
    type("名称", "茶水费");
    type("数量", "2");
    tap("确   定");
    screenshot("open-item-per-guest-refusal");
    EXPECT_THAT(answer(), HasText("该菜品数量随人数变化,请修改人数"));
    EXPECT_EQ(screen(), "临时菜操作");
    EXPECT_THAT(hotel.calls("updateCahngeDescriptOr"), IsEmpty());

    // The count equals the number of guests again, so the new name and price go through: 4 x 5.00
    // = 20.00.
    type("数量", "4");
    type("金额", "5");
    tap("确   定");
    EXPECT_EQ(summary(bill().sent).first(), "茶水费 4 20.00");
    EXPECT_TRUE(sees("茶水费 20.00 4.00"));
}

TEST_F(Line, EachWineReturnNeedsASupervisor)
{
    openTable3("W02");
    // Leaving the approval by 返回 grants nothing, so the second attempt asks for the supervisor
    // again.
    tapEach({"生啤", "退菜操作", "返回", "退菜操作"});
    approveAsSupervisor();
    type("数量", "1");
    tapEach({"菜品质量", "是"});
    EXPECT_THAT(returns(), ElementsAre("生啤 1.00 03"));

    // The approval was used up by the first return.
    tapEach({"生啤", "退菜操作"});
    EXPECT_TRUE(sees("权限认证"));
}

TEST_F(Line, WithoutTheRightNothingIsReturnedEvenWhenASupervisorApproved)
{
    const auto refusal = HasText("权限代码：pos!posOrder!delete");
    openTable3("W03");
    tapEach({"宫保鸡丁", "退菜操作"});
    EXPECT_THAT(answer(), refusal);

    tapEach({"返回", "生啤", "退菜操作"});
    // The approval opens the return form, but it does not replace the right that W03 lacks:
    // choosing a reason is still refused.
    approveAsSupervisor();
    tap("菜品质量");
    EXPECT_THAT(answer(), refusal);
    EXPECT_THAT(hotel.calls(Cancel), IsEmpty());
}

TEST_F(Line, InVarnelIsReturnedWithoutAQuestionAtMostInFull)
{
    hotel.setContext("varnel");
    openTable3();
    tapEach({"宫保鸡丁", "退菜操作"});
    // Three is more than the two ordered, so the device refuses before anything is sent.
    type("数量", "3");
    tap("客人点错");
    EXPECT_THAT(answer(), HasText("退菜数量不能大余已点数量!"));

    type("数量", "1");
    hotel.failNext(VarnelCancel, Failure::BusinessFault);
    tap("菜品质量");
    EXPECT_THAT(answer(), HasText(sandbox::BusinessFaultText));
    doubleTap("上菜太慢");

    EXPECT_THAT(returns(), ElementsAre("宫保鸡丁 1.00 上菜太慢"));
    EXPECT_THAT(summary(bill().sent), Contains("宫保鸡丁 -1 -38.00"));
    EXPECT_TRUE(sees("宫保鸡丁 76.00 2.00"));
    EXPECT_TRUE(sees("宫保鸡丁 -38.00 -1.00"));

    // The line keeps its count beside the return, so only what is left of the dish may go back.
    tapEach({"宫保鸡丁 76.00 2.00", "退菜操作"});
    type("数量", "2");
    tap("客人点错");
    EXPECT_THAT(answer(), HasText("退菜数量不能大于未退数量1!"));
    EXPECT_THAT(hotel.calls(VarnelCancel), SizeIs(2)) << "the one that the server refused, and the one that went";
    type("数量", "1");
    tap("客人点错");
    // Each return stands as a line of its own, and 2 - 1 - 1 leaves nothing more of the dish to
    // give back.
    EXPECT_THAT(summary(bill().sent), ElementsAre("茶位费 4 16.00", "宫保鸡丁 2 76.00", "生啤 2 30.00",
                                                  "宫保鸡丁 -1 -38.00", "宫保鸡丁 -1 -38.00"));
}

TEST_F(Line, InVarnelAPerGuestLineIsReturnedAndStaysReturned)
{
    hotel.setContext("varnel");
    openTable3();
    tapEach({"茶位费", "退菜操作"});
    type("数量", "1");
    tap("客人点错");
    screenshot("per-guest-return");
    EXPECT_EQ(screen(), "我的点菜");
    // The reload must not set the count back to the four guests, which would undo the return.
    pullDown();

    EXPECT_TRUE(sees("茶位费 -4.00 -1.00"));
    EXPECT_THAT(summary(bill().sent),
                ElementsAre("茶位费 4 16.00", "宫保鸡丁 2 76.00", "生啤 2 30.00", "茶位费 -1 -4.00"));
    // 16.00 + 76.00 + 30.00 - 4.00 = 118.00.
    EXPECT_EQ(bill().due, "118.00");
    EXPECT_THAT(hotel.calls("updateDataBySql"), IsEmpty());
}

TEST_F(Line, InVarnelAReturnWhoseReplyIsLostSendsTheWaiterToTheBillAsItIsNow)
{
    hotel.setContext("varnel");
    openTable3();
    tapEach({"宫保鸡丁", "退菜操作"});
    type("数量", "1");
    // The hotel books the return but its reply is lost, so a second attempt could return the dish
    // twice.
    hotel.failNext(VarnelCancel, Failure::DropAfterWork);
    tap("客人点错");
    EXPECT_THAT(answer(), HasText("请先核对账单"));

    tapEach({"返回", "返回"});
    EXPECT_TRUE(sees("宫保鸡丁 -38.00 -1.00"));
}

TEST_F(Line, InVarnelIsNotReturnedOnceTheBillIsSettledOrGone)
{
    hotel.setContext("varnel");
    openTable3();
    tapEach({"宫保鸡丁", "退菜操作"});
    // The order matters: the bill is first settled, then deleted. Both happen while the return
    // form is open, so only a fresh look at the bill can notice them.
    const std::pair<const char *, const char *> changes[] = {
        {"UPDATE pos_master SET sta = 'O'", "主单状态不是未结状态，不允许退菜!"},
        {"DELETE FROM pos_master", "没找到该主单信息,请重新选择"},
    };
    for (const auto &[statement, message] : changes) {
        hotel.execute(statement);
        tap("客人点错");
        EXPECT_THAT(answer(), HasText(message));
        // The reason is unmarked after a refusal, which lets the next round tap it again.
        EXPECT_FALSE(finger.isChosen("客人点错"));
    }
    EXPECT_THAT(hotel.calls(VarnelCancel), IsEmpty());
}

} // namespace zebo::test
