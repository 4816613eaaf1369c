/*
 * Dishes picked for table 9999 stay on the device until the waiter chooses a real table for them.
 * A free table is first opened with savePosMaster, then saveCachePosOrder hands over the lines; a
 * table in use needs only the second call. The tests break either call before or after its work
 * and check that no line is lost, no second bill is opened and no line is sent again without a
 * question. The screen shows what the device holds, and billAt shows what the server got.
 */
#include "session/UserManager.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/SettingsLookup.h"
#include "waiter/Scenario.h"

namespace zebo::test {
namespace {

/// From the table map, with a dish held for the temporary table, to its order.
void orderWithoutATable(Waiter &waiter)
{
    waiter.tap("临时");
    waiter.tap("9999");
    waiter.order({"宫保鸡丁"});
}

/// The chooser's rows begin with a running number, which may equal another row's table number.
void chooseTable(Waiter &waiter, const QString &table)
{
    for (const QString &row : waiter.rows()) {
        // Section 1 is the second word: in a row that begins with "3 101" it is 101, and the
        // running number 3 is not compared.
        if (row.section(u' ', 1, 1) == table)
            return waiter.tap(row);
    }
    // FAIL leaves only this helper. The test goes on, so its later checks may fail too.
    FAIL() << "no table " << qPrintable(table);
}

TEST(TemporaryTable, AHeldLineThatFollowsTheGuestsWaitsForATableAsTheOthersDo)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("临时");
    waiter.tap("9999");
    waiter.order({"餐具"});
    waiter.tap("餐具");
    waiter.tap("更改数量");
    EXPECT_THAT(waiter.answer(), HasText("定桌后才能执行相关操作！")) << "a temporary table has no guests to change";
}

TEST(TemporaryTable, HoldsItsLinesOnTheDeviceUntilTheyMoveToAFreeTable)
{
    Waiter waiter;
    waiter.logIn();
    orderWithoutATable(waiter);
    waiter.tap("主单");
    EXPECT_THAT(waiter.answer(), HasText("临时餐桌没有主单"));
    waiter.tap("宫保鸡丁");
    for (const char *operation : {"更改数量", "口味烧法"}) {
        waiter.tap(operation);
        EXPECT_THAT(waiter.answer(), HasText("定桌后才能执行相关操作！")) << operation;
    }
    waiter.tap("返回");
    waiter.tap("返回");
    waiter.screenshot("table-map-temporary");

    // The header of the temporary table cannot be read this time, but the held line must show all
    // the same.
    waiter.hotel.failNext("getPosMasterDtoByAccnt", Failure::ServerFault);
    waiter.tap("9999");
    waiter.answer();
    EXPECT_TRUE(waiter.sees("38.00/1"));
    waiter.order({"厨师推荐"});
    waiter.tap("下单");
    waiter.screenshot("table-chooser");
    chooseTable(waiter, "101");
    EXPECT_EQ(waiter.popUp(), "") << "it is reserved";
    chooseTable(waiter, "203");
    // The question speaks of opening because 203 is free. After 否 nothing has been sent and the
    // chooser is still there for the next try.
    EXPECT_THAT(waiter.answer("否"), HasText("确定开台并将临时点菜发送至203桌?"));
    EXPECT_THAT(waiter.hotel.calls("saveCachePosOrder"), IsEmpty());

    chooseTable(waiter, "203");
    waiter.doubleTap("是");
    const sandbox::Bill bill = waiter.hotel.billAt("203");
    EXPECT_EQ(bill.guests, "1");
    // Both dishes arrive, though they were picked on two visits to the temporary table.
    EXPECT_THAT(summary(bill.pending), ElementsAre("宫保鸡丁 1 38.00", "厨师推荐 1 0.00"));
    // An assertion that stops the test, because first() below needs a call to look at.
    ASSERT_EQ(waiter.hotel.calls("savePosMaster").size(), 1);
    EXPECT_EQ(waiter.hotel.calls("savePosMaster").first().arguments[1], UserManager::getAppId()) << "not the station";
    EXPECT_TRUE(waiter.sees(bill.accnt));
    EXPECT_TRUE(waiter.sees("西餐厅"));

    waiter.tap("返回");
    waiter.tap("9999");
    // Once the server has accepted the lines, the device lets go of them.
    EXPECT_TRUE(waiter.sees("0/0.0"));
}

TEST(TemporaryTable, WithoutTheRightToOpenATableItsLinesCanOnlyJoinAUsedOne)
{
    Waiter waiter;
    waiter.logIn("W02");
    orderWithoutATable(waiter);
    waiter.tap("下单");
    // Table 8 is free, so it would have to be opened first, and W02 lacks that right.
    chooseTable(waiter, "8");
    EXPECT_THAT(waiter.answer(), HasText("pos!posOrder!create"));

    // Table 6 is in use already; its question leaves out 开台, and no savePosMaster follows.
    chooseTable(waiter, "6");
    EXPECT_THAT(waiter.answer("是"), HasText("确定将临时点菜发送至6桌?"));
    EXPECT_THAT(summary(waiter.hotel.billAt("6").pending), ElementsAre("宫保鸡丁 1 38.00"));
    EXPECT_THAT(waiter.hotel.calls("savePosMaster"), IsEmpty());
}

TEST(TemporaryTable, AMoveThatFailedHalfWayKeepsTheLinesAndOpensNoSecondBill)
{
    Waiter waiter;
    waiter.logIn();
    orderWithoutATable(waiter);
    waiter.tap("下单");
    // The table is opened, but the lines never reach the server. Table 8 is left with an empty
    // bill.
    waiter.hotel.failNext("saveCachePosOrder", Failure::DropBeforeWork);
    chooseTable(waiter, "8");
    waiter.answer("是");
    waiter.answer();
    EXPECT_EQ(waiter.screen(), "请选择桌号");

    chooseTable(waiter, "8");
    // The device cannot tell whether the lines arrived, so it asks about that first. The usual
    // question follows, now without 开台, as the bill from the first try is used.
    EXPECT_THAT(waiter.answer("是"), HasText("上次发送至8桌的结果未知,请先核对该桌主单。是否仍要发送?"));
    EXPECT_THAT(waiter.answer("是"), HasText("确定将临时点菜发送至8桌?"));
    EXPECT_THAT(summary(waiter.hotel.billAt("8").pending), ElementsAre("宫保鸡丁 1 38.00"));
    EXPECT_EQ(waiter.hotel.calls("savePosMaster").size(), 1);
}

TEST(TemporaryTable, AfterALostOpeningReplyTheLinesJoinTheBillFoundOnlyWhenTheWaiterSaysSo)
{
    Waiter waiter;
    waiter.logIn();
    orderWithoutATable(waiter);
    waiter.tap("下单");
    // Table 9 is opened on the server, but the device never hears of it.
    waiter.hotel.failNext("savePosMaster", Failure::DropAfterWork);
    chooseTable(waiter, "9");
    waiter.answer("是");
    waiter.answer();

    chooseTable(waiter, "9");
    // This answers the usual question. Only then is the bill found, and joining it needs a consent
    // of its own.
    waiter.answer("是");
    waiter.screenshot("table-found-open");
    EXPECT_THAT(waiter.answer("否"), HasText("9桌已经开台,是否将临时点菜加入该桌的主单?"));
    EXPECT_THAT(waiter.hotel.calls("saveCachePosOrder"), IsEmpty());
    EXPECT_EQ(waiter.screen(), "请选择桌号");

    chooseTable(waiter, "9");
    waiter.answer("是");
    EXPECT_THAT(waiter.answer("是"), HasText("9桌已经开台,是否将临时点菜加入该桌的主单?"));
    EXPECT_EQ(waiter.hotel.calls("saveCachePosOrder").size(), 1);
    EXPECT_THAT(summary(waiter.hotel.billAt("9").pending), ElementsAre("宫保鸡丁 1 38.00"));
    // The one call is the one whose reply was lost; the bill was found without trying to open the
    // table again.
    EXPECT_EQ(waiter.hotel.calls("savePosMaster").size(), 1);
    EXPECT_TRUE(waiter.sees(waiter.hotel.billAt("9").accnt));
}

TEST(TemporaryTable, AMoveWhoseReplyIsLostKeepsTheLinesAndGoesAgainOnlyWhenTheWaiterIsWarned)
{
    Waiter waiter;
    waiter.logIn();
    orderWithoutATable(waiter);
    waiter.tap("下单");
    waiter.hotel.failNext("saveCachePosOrder", Failure::DropAfterWork);
    chooseTable(waiter, "6");
    waiter.doubleTap("是");
    EXPECT_THAT(waiter.answer(), HasText("请先核对账单"));
    EXPECT_THAT(summary(waiter.hotel.billAt("6").pending), ElementsAre("宫保鸡丁 1 38.00"));
    waiter.tap("返回");
    // The lines are now in two places, on the bill of table 6 and on the device, which keeps them
    // until a reply confirms the move.
    EXPECT_TRUE(waiter.sees("38.00/1"));

    // The next guests' table: the dish may stand on table 6 already.
    waiter.tap("下单");
    chooseTable(waiter, "8");
    waiter.screenshot("table-move-in-doubt");
    // The question names table 6, where the lines may be, and not table 8, which was tapped.
    EXPECT_THAT(waiter.answer("否"), HasText("上次发送至6桌的结果未知,请先核对该桌主单。是否仍要发送?"));
    EXPECT_EQ(waiter.popUp(), "");
    // That one call is the first move, so 否 added none.
    EXPECT_THAT(waiter.hotel.calls("saveCachePosOrder"), SizeIs(1));
    EXPECT_THAT(waiter.hotel.calls("savePosMaster"), IsEmpty());

    // Found there: the waiter lets go of it here, and what is picked next goes without the question.
    waiter.tap("返回");
    waiter.tap("宫保鸡丁");
    waiter.tap("删除菜项");
    waiter.answer("是");
    waiter.order({"米饭"});
    waiter.tap("下单");
    chooseTable(waiter, "8");
    // The doubt went with the deleted line: the first question is the usual one.
    EXPECT_THAT(waiter.answer("是"), HasText("确定开台并将临时点菜发送至8桌?"));
    EXPECT_THAT(summary(waiter.hotel.billAt("8").pending), ElementsAre("米饭 1 3.00"));
    EXPECT_THAT(summary(waiter.hotel.billAt("6").pending), ElementsAre("宫保鸡丁 1 38.00"));
}

TEST(TemporaryTable, AHeldDishThatTheServerRefusesCanBeDeletedSoThatTheRestMoves)
{
    Waiter waiter;
    waiter.logIn();
    orderWithoutATable(waiter);
    waiter.order({"米饭"});
    // The dish is halted after it was picked, so the device still holds it and only the server can
    // refuse it.
    waiter.hotel.execute("UPDATE pos_plu_all SET is_halt = 'T' WHERE descript = '宫保鸡丁'");
    // The second round is the proof: had the refusal been taken for a lost reply, the question
    // about the last sending would come first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        waiter.tap("下单");
        chooseTable(waiter, "6");
        EXPECT_THAT(waiter.answer("是"), HasText("确定将临时点菜发送至6桌?")) << "a refusal leaves no doubt";
        EXPECT_THAT(waiter.answer(), HasText("宫保鸡丁 已停售"));
        waiter.tap("返回");
    }
    // 38.00 + 3.00 = 41.00 for two lines. The refusal of one dish holds back the other as well.
    EXPECT_TRUE(waiter.sees("41.00/2"));

    waiter.tap("宫保鸡丁");
    EXPECT_THAT(waiter.rows(), ElementsAre("更改数量", "删除菜项", "口味烧法"));
    waiter.tap("删除菜项");
    waiter.screenshot("held-line-delete");
    EXPECT_THAT(waiter.answer("否"), HasText("是否确认删除菜项?"));
    EXPECT_EQ(waiter.screen(), "单菜操作");
    waiter.tap("删除菜项");
    waiter.answer("是");
    EXPECT_EQ(waiter.screen(), "我的点菜");
    EXPECT_THAT(waiter.rows(), ElementsAre(HasText("米饭")));
    EXPECT_TRUE(waiter.sees("3.00/1"));
    EXPECT_THAT(waiter.hotel.calls("updateCanclePlu"), IsEmpty()) << "the server never had it";

    waiter.tap("下单");
    chooseTable(waiter, "6");
    waiter.answer("是");
    EXPECT_THAT(summary(waiter.hotel.billAt("6").pending), ElementsAre("米饭 1 3.00"));
}

TEST(TemporaryTable, HasNoBillToCheckOut)
{
    Waiter waiter(Varnel);
    waiter.logIn();
    orderWithoutATable(waiter);
    waiter.tap("结账");
    waiter.screenshot("temporary-checkout");
    EXPECT_THAT(waiter.answer(), HasText("临时餐桌没有主单"));
    EXPECT_EQ(waiter.screen(), "我的点菜");
}

TEST(TemporaryTable, ItsLinesStayWithTheServerOnWhichTheyWerePicked)
{
    Waiter waiter;
    sandbox::SandboxHotel another({.knowsDevice = true});
    const auto logInAt = [&](const sandbox::SandboxHotel &hotel) {
        waiter.logOut();
        // The address is changed between logout and login, so that the new login already goes to
        // the other server.
        EncryptedLocalStoreUtil::setItem(SettingsLookup::POS_URL, hotel.address());
        waiter.logIn();
        waiter.tap("餐位图");
    };
    waiter.logIn();
    orderWithoutATable(waiter);
    waiter.tap("返回");

    logInAt(another);
    waiter.screenshot("table-map-temporary-elsewhere");
    waiter.tap("9999");
    EXPECT_TRUE(waiter.sees("0/0.0"));
    waiter.tap("下单");
    chooseTable(waiter, "6");
    waiter.answer("是");
    // Nothing is held for this server, yet the move still makes its call, with an empty list of
    // lines.
    ASSERT_EQ(another.calls("saveCachePosOrder").size(), 1);
    EXPECT_THAT(another.calls("saveCachePosOrder").first().arguments[2].items(), IsEmpty()) << "none of the first's";

    waiter.tap("返回");
    logInAt(waiter.hotel);
    waiter.screenshot("table-map-temporary-back");
    waiter.tap("9999");
    // The line survived a login elsewhere and a move made there.
    EXPECT_TRUE(waiter.sees("38.00/1")) << "held for a login here";
}

} // namespace
} // namespace zebo::test
