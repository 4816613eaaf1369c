/*
 * Drives the bill screen 我的点菜 through a Waiter, which taps and reads the screen, while its hotel
 * plays the server with a real database, planned failures and a log of calls. A test arms a
 * failure or changes rows by SQL first, then taps or pulls down so that the app runs into it. It
 * then compares both sides: what the screen shows, and which calls and rows reached the hotel. The
 * Link tests reach the same screen through a link instead of the table map, and check that nothing
 * of the bill before comes along.
 */
#include "remote/service/RemoteConn.h"
#include "waiter/Scenario.h"

namespace zebo::test {
namespace {

// The server call that reads a bill. Tests make it fail by this name and count it to see how often
// a bill was read.
const QString ReadBill = u"getPosMasterDtoByAccnt"_s;
// Told while no read of the bill has succeeded. A read that succeeds but finds no bill is told as
// 没找到该主单信息 instead.
const QString Unread = u"账单未能读取,请下拉刷新"_s;

// Table 3 is opened first so that there is a loaded bill which could show through, or be acted on,
// when the read for table 5 fails.
TEST(MyOrder, ShowsNothingOfTheBillBeforeAndActsOnNoneUntilItsOwnHasLoaded)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("3");
    // Sum and number of items: 4 tea charges at 4.00, 2 宫保鸡丁 for 76.00 and 2 生啤 for 30.00 make
    // 122.00 and 8.
    EXPECT_TRUE(waiter.sees("122.00/8"));
    // In this context 结账 does nothing even with a loaded bill, so it is left out of the loop
    // below, where each button has to answer.
    waiter.tap("结账");
    EXPECT_EQ(waiter.screen(), "我的点菜");
    waiter.tap("返回");

    waiter.hotel.failNext(ReadBill, Failure::DropBeforeWork);
    waiter.tap("5");
    waiter.answer();
    EXPECT_THAT(waiter.rows(), IsEmpty());
    EXPECT_FALSE(waiter.sees(waiter.hotel.billAt("3").accnt));
    EXPECT_FALSE(waiter.sees("122.00/8"));
    waiter.screenshot("my-order-not-loaded");
    for (const char *button : {"主单", "点菜", "下单", "更多"}) {
        waiter.tap(button);
        EXPECT_THAT(waiter.answer(), HasText(Unread)) << button;
        EXPECT_EQ(waiter.screen(), "我的点菜") << button;
    }
    waiter.tap("结账");
    EXPECT_EQ(waiter.popUp(), "") << "the cash desk settles here";

    // The failure was good for one call only, so this read gets through and the same screen
    // recovers without being left.
    waiter.pullDown();
    EXPECT_THAT(waiter.rows(), Contains(HasText("麻婆豆腐 26.00 1")));
    waiter.tap("下单");
    EXPECT_EQ(waiter.screen(), "确认下单");
    EXPECT_FALSE(waiter.sees("麻婆豆腐")) << "the cash desk picked it";
}

TEST(MyOrder, ABillUnreadWhileTheSessionWasLostIsReadOnceItIsBack)
{
    // With Varnel 结账 opens the choice of payment, so here it can show whether the screen holds a
    // bill to act on.
    Waiter waiter(Varnel);
    waiter.logIn();
    waiter.hotel.failNext(ReadBill, Failure::NoAnswer);
    waiter.tap("3");
    // NoAnswer leaves the request open, so the failure shows only when the connection's own
    // timeout has run out. The constant is a plain number and becomes a duration by the factor 1s.
    waiter.wait(RemoteConn::requestTimeout * 1s);
    EXPECT_THAT(waiter.answer(), HasText("未能读取后台数据,请重试"));
    waiter.tap("结账");
    waiter.screenshot("my-order-unread");
    EXPECT_THAT(waiter.answer(), HasText(Unread));
    EXPECT_EQ(waiter.screen(), "我的点菜");

    waiter.hotel.expireSessions();
    waiter.pullDown();
    EXPECT_THAT(waiter.answer(), HasText(u"Session失效，请重新发起连接"_s));
    EXPECT_EQ(waiter.popUp(), "");
    // There was no second pull-down: the read that met the lost session has to be made again by
    // the app once the message is answered.
    EXPECT_TRUE(waiter.sees("122.00/8"));
    waiter.tap("结账");
    EXPECT_EQ(waiter.screen(), "付款方式选择");
}

TEST(MyOrder, AReconnectReadsNoBillThatTheWaiterHasLeft)
{
    Waiter waiter;
    waiter.logIn();
    // The read fails and the screen is left, so a bill remains that was asked for and never
    // loaded. A reconnect that still remembered it would read it again.
    waiter.hotel.failNext(ReadBill, Failure::DropBeforeWork);
    waiter.tap("3");
    waiter.answer();
    waiter.tap("返回");

    waiter.hotel.expireSessions();
    waiter.pullDown();
    EXPECT_THAT(waiter.answer(), HasText(u"Session失效，请重新发起连接"_s));
    EXPECT_EQ(waiter.popUp(), "");
    waiter.tap("5");
    EXPECT_TRUE(waiter.sees(waiter.hotel.billAt("5").accnt));
    QStringList read;
    // The log also holds the read for table 5, so the account number in the first argument tells
    // the two apart. A repeated read would make the count for table 3 2 instead of 1.
    for (const auto &call : waiter.hotel.calls(ReadBill))
        read << call.arguments[0].toText().orEmpty();
    EXPECT_EQ(read.count(waiter.hotel.billAt("3").accnt), 1) << "only the read that failed";
}

TEST(MyOrder, ABillThatTheServerDoesNotReturnIsToldAndNoButtonActsOnIt)
{
    Waiter waiter;
    waiter.logIn();
    // Deleted after the login, so the table map still takes table 5 for occupied and leads to its
    // bill.
    waiter.hotel.execute("DELETE FROM pos_master WHERE tableno = '5'");
    waiter.tap("5");
    waiter.screenshot("my-order-missing");
    EXPECT_THAT(waiter.answer(), HasText("没找到该主单信息"));
    EXPECT_THAT(waiter.rows(), IsEmpty());

    for (const char *button : {"主单", "点菜", "下单", "更多"}) {
        waiter.tap(button);
        EXPECT_THAT(waiter.answer(), HasText("没找到该主单信息")) << button;
        EXPECT_EQ(waiter.screen(), "我的点菜") << button;
    }
    waiter.tap("结账");
    EXPECT_EQ(waiter.popUp(), "");
    waiter.pullDown();
    EXPECT_THAT(waiter.answer(), HasText("没找到该主单信息"));
    // No pick may have been saved for a bill that does not exist, whichever button was tapped.
    EXPECT_THAT(waiter.hotel.calls("saveCachePosOrder"), IsEmpty());
}

TEST(MyOrder, ABillThatALaterReadDoesNotFindIsActedOnNoMore)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("3");
    const QStringList shown = waiter.rows();
    // An empty list would make the comparison below meaningless and shown.first() invalid, so the
    // test ends here in that case.
    ASSERT_THAT(shown, Not(IsEmpty()));
    waiter.hotel.execute("DELETE FROM pos_master WHERE tableno = '3'");
    waiter.pullDown();
    EXPECT_THAT(waiter.answer(), HasText("没找到该主单信息"));
    // Opening a missing bill shows an empty list, but here the rows of the last good read remain.
    // The buttons and the rows themselves must therefore refuse, as the taps below check.
    EXPECT_EQ(waiter.rows(), shown) << "what the screen showed stays";

    waiter.tap("点菜");
    EXPECT_THAT(waiter.answer(), HasText("没找到该主单信息"));
    waiter.tap(shown.first());
    EXPECT_THAT(waiter.answer(), HasText("没找到该主单信息"));
    EXPECT_EQ(waiter.screen(), "我的点菜");
    EXPECT_THAT(waiter.hotel.calls("saveCachePosOrder"), IsEmpty());
}

TEST(MyOrder, AsksBeforeSendingABillWithALineThatCostsNothing)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("3");
    waiter.order({"厨师推荐", "水果拼盘", "宫保鸡丁"});
    waiter.screenshot("my-order");
    waiter.tap("下单");
    // 否 has to leave the picks as they were, so that the second 下单 asks the same question again.
    EXPECT_THAT(waiter.answer("否"), HasText("0价格菜单"));
    EXPECT_EQ(waiter.screen(), "我的点菜");
    waiter.tap("下单");
    waiter.answer("是");
    // Only the three picks are listed. The lines that table 3 had already sent would make the list
    // longer.
    EXPECT_EQ(waiter.rows().size(), 3);
}

TEST(MyOrder, CorrectsPerGuestLinesOncePerReload)
{
    Waiter waiter;
    waiter.logIn();
    waiter.openTable("8", "3");
    waiter.order({"餐具"});
    // Ordered once, but charged per guest: 3 guests at 2.00 give 3 and 6.00.
    EXPECT_THAT(summary(waiter.hotel.billAt("8").pending), ElementsAre("餐具 3 6.00"));
    EXPECT_TRUE(waiter.sees("6.00/3"));
    waiter.send();
    EXPECT_EQ(waiter.hotel.calls("updateDataBySql").size(), 1);

    // A server that accepts the statement and changes nothing.
    waiter.hotel.execute("UPDATE pos_master SET gsts = 5 WHERE tableno = '8'");
    // RAISE(IGNORE) skips the update of the row without an error. The statement succeeds while the
    // line stays at 3 for 5 guests, so each read finds the same mismatch. Correcting whenever a
    // read finds one would never end.
    waiter.hotel.execute("CREATE TRIGGER stubborn BEFORE UPDATE ON pos_detail BEGIN SELECT RAISE(IGNORE); END");
    // Drops the correction made above from the log, so the counts below belong to this one
    // pull-down.
    waiter.hotel.clearCalls();
    waiter.pullDown();
    EXPECT_EQ(waiter.hotel.calls("updateDataBySql").size(), 1);
    // One read finds the mismatch, the correction is sent, and the second read still finds it;
    // there it has to stop.
    EXPECT_EQ(waiter.hotel.calls(ReadBill).size(), 2);
}

TEST(MyOrder, ShowingABillLeavesItsReturnsAndWorksAmountsOutFromTheNumberOfGuests)
{
    Waiter waiter;
    // One of the four tea charges of table 3 taken back, as a server may write it: a row of its own below zero.
    waiter.hotel.execute(
        "INSERT INTO pos_detail (accnt, code, descript, number, price, amount, flag, srv_rate, dsc_rate)"
        " SELECT accnt, code, descript, -1, price, -price, flag, srv_rate, dsc_rate FROM pos_detail"
        " WHERE code = 'CWF'");
    waiter.logIn();
    waiter.tap("3");
    // The returned charge lowers both figures: 122.00 - 4.00 and 8 - 1.
    EXPECT_TRUE(waiter.sees("118.00/7"));
    // The row of -1 differs from the 4 guests but is a return, not a line to correct. Setting it
    // to the number of guests would charge the tea twice.
    EXPECT_THAT(waiter.hotel.calls("updateDataBySql"), IsEmpty());
    EXPECT_EQ(waiter.hotel.billAt("3").due, "118.00");

    // The database that the sandbox runs lets every assignment see the old row.
    waiter.hotel.execute("UPDATE pos_master SET gsts = 5 WHERE tableno = '3'");
    waiter.pullDown();
    // The amount has to come from the new number, 5 * 4.00 = 20.00. Multiplying the row's old
    // number would leave 16.00. The return keeps its -1 and -4.00.
    EXPECT_THAT(summary(waiter.hotel.billAt("3").sent),
                ElementsAre("茶位费 5 20.00", "宫保鸡丁 2 76.00", "生啤 2 30.00", "茶位费 -1 -4.00"));
    // The same text as for the untouched bill, by coincidence: 20.00 + 76.00 + 30.00 - 4.00 and 5
    // + 2 + 2 - 1.
    EXPECT_TRUE(waiter.sees("122.00/8"));
}

TEST(MyOrder, ComesBackToWhereALineWasChanged)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("108");
    // Enough lines to overflow the screen, so the last one can be reached only by scrolling.
    waiter.order({"宫保鸡丁", "麻婆豆腐", "东坡肉", "西湖醋鱼", "生啤", "打包盒", "厨师推荐", "水果拼盘", "米饭"});
    waiter.tap(waiter.rows().last());
    waiter.tap("删除菜项");
    waiter.answer("是");
    EXPECT_THAT(waiter.finger.visibleTexts(), Contains(HasText("水果拼盘")));
    // rows() also gives lines that are scrolled out of sight, while visibleTexts() does not. The
    // first line being out of sight proves that the list did not jump back to its top after the
    // deletion.
    EXPECT_THAT(waiter.finger.visibleTexts(), Not(Contains(waiter.rows().first())));
}

TEST(MyOrder, TheBarFollowsTheContextOfTheLogin)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("3");
    EXPECT_THAT(waiter.rows("点菜"), ElementsAre("主单", "结账", "点菜", "下单", "更多"));
    waiter.tap("返回");
    waiter.logOut();

    // Changed between the two logins, because the bar follows the context that the login finds.
    waiter.hotel.setContext("varnel");
    waiter.logIn();
    waiter.tap("餐位图");
    waiter.tap("3");
    // 主单 and 更多 are gone and 结账 has moved to the end, so a bar kept from the first login would
    // fail here.
    EXPECT_THAT(waiter.rows("点菜"), ElementsAre("点菜", "下单", "结账"));
    waiter.screenshot("my-order-varnel");
    waiter.tap("点菜");
    EXPECT_EQ(waiter.screen(), "点菜");
}

TEST(Link, OpensItsBillOverWhateverScreenShowsAndOnlyAfterALogin)
{
    Waiter waiter;
    waiter.receiveLink("3");
    waiter.logIn();
    EXPECT_EQ(waiter.screen(), "餐位图");

    // The second link comes within the pause before the first bill is read.
    waiter.receiveLink("3");
    waiter.receiveLink("6");
    waiter.wait();
    EXPECT_TRUE(waiter.sees("西湖醋鱼"));
    // Of all the links so far only the last one, for table 6, leads to a read; those for table 3
    // are superseded before theirs.
    EXPECT_EQ(waiter.hotel.calls(ReadBill).size(), 1);

    waiter.tap("主单");
    // Typed but not saved. The link to table 5 arrives while this form is open, and the 9 must
    // reach neither bill.
    waiter.type("人数:", "9");
    waiter.receiveLink("5");
    waiter.wait();
    waiter.order({"米饭"});
    waiter.tap("主单");
    EXPECT_EQ(waiter.valueOf("桌号:"), "5");
    // Saves the head of table 5 without an edit, so a number left over from the form of table 6
    // would be written to table 5 and show in its guests.
    waiter.tap("保   存");
    EXPECT_THAT(summary(waiter.hotel.billAt("5").pending), Contains("米饭 1 3.00"));
    EXPECT_EQ(waiter.hotel.billAt("5").guests, "2");
    EXPECT_EQ(waiter.hotel.billAt("6").guests, "3");

    waiter.tap("返回");
    // One step back reaches the map, so the bills opened by earlier links are not stacked beneath
    // this one.
    EXPECT_EQ(waiter.screen(), "餐位图");
}

TEST(Link, LeavesNoWayBackToThePicksOrTheLineOfTheBillBefore)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("3");
    // Leaves table 3 in the middle of a return, on a screen that belongs to one of its lines.
    waiter.tapEach({"宫保鸡丁", "退菜操作"});
    waiter.receiveLink("5");
    waiter.wait();
    waiter.tap("点菜");
    // Picked for table 5 but never saved. It must not turn up among the picks for table 6, so the
    // one save counted below is that of 米饭.
    waiter.pick("拍黄瓜");
    waiter.receiveLink("6");
    waiter.wait();

    waiter.order({"米饭"});
    EXPECT_THAT(summary(waiter.hotel.billAt("6").pending), ElementsAre("米饭 1 3.00"));
    EXPECT_EQ(waiter.hotel.calls("saveCachePosOrder").size(), 1);
    waiter.tap("返回");
    EXPECT_EQ(waiter.screen(), "餐位图");
}

TEST(Link, WaitsUntilAQuestionAboutAnotherBillIsAnsweredAndCarriedOut)
{
    Waiter waiter;
    waiter.logIn();
    waiter.openTable("8");
    waiter.order({"米饭"});
    waiter.tap("下单");
    waiter.tap("确定");

    waiter.receiveLink("6");
    waiter.wait();
    // The question about table 8 is still open. Switching to table 6 now could carry out the
    // answer on the wrong bill.
    EXPECT_EQ(waiter.screen(), "确认下单");
    waiter.answer("是");
    EXPECT_THAT(summary(waiter.hotel.billAt("8").sent), ElementsAre("米饭 1 3.00"));
    // 西湖醋鱼 is a line of table 6: the waiting link opens by itself once the order for table 8 has
    // been sent.
    EXPECT_TRUE(waiter.sees("西湖醋鱼"));
}

} // namespace
} // namespace zebo::test
