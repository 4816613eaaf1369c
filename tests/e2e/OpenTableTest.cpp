/*
 * Opens tables and edits the heads of bills through the form, then checks the rows that the hotel
 * ends up with. Opening is a chain of calls: savePosMaster creates the bill, and a chosen
 * statistics code is stored afterwards by further calls, each of which can fail on its own. The
 * tests break that chain at different points or tap again while it runs, and expect one bill per
 * table and a message for each failure. They also check that neither a typed value nor a chosen
 * one is carried over to another table.
 */
#include "waiter/Scenario.h"

namespace zebo::test {
namespace {

// Three spaces name the button, while the title of the screen has two, so the texts differ.
const QString Open = u"开   台"_s;
const QString Save = u"保   存"_s;

// Opens the chooser behind a row, taps the entries in the given order and confirms. Two waiters
// are both kept, while two statistics codes leave only one.
void choose(Waiter &waiter, const QString &row, const QStringList &entries)
{
    waiter.tap(row);
    for (const QString &entry : entries)
        waiter.tap(entry);
    waiter.screenshot(row == u"服务员:" ? "waiter-chooser" : "statistics-chooser");
    waiter.tap("确定");
}

TEST(OpenTable, OpensOnceWithWaitersAndARequiredStatisticsCode)
{
    Waiter waiter;
    // Makes the statistics code required; the other tests open table 8 without choosing one.
    waiter.hotel.execute("UPDATE sys_option SET set_value = '00010' WHERE item = 'open_item_limit'");
    waiter.logIn();
    waiter.tap("8");
    waiter.type("人数:", "-4");
    waiter.tap(Open);
    EXPECT_THAT(waiter.answer(), HasText("必须选择统计码！"));
    choose(waiter, "统计码:", {"商务宴请", "住店客人"});
    // The -4 was wrong from the start but is told only now, since the missing code is checked
    // first.
    waiter.tap(Open);
    EXPECT_THAT(waiter.answer(), HasText("必须填入数字！"));

    waiter.type("人数:", "4");
    choose(waiter, "服务员:", {"W02--李明", "W01--王芳"});
    waiter.screenshot("open-table");
    // A tap at every moment of the chain of calls, as fast as replies come.
    const QPoint action = waiter.finger.rectOf(Open).center();
    // Taps the same spot until updateCode has been called and no pop-up is left. The spot was
    // measured beforehand because the button itself disappears along the way.
    ASSERT_TRUE(waitUntil([&] {
        waiter.finger.tapAt(action);
        return !waiter.hotel.calls("updateCode").isEmpty() && waiter.popUp().isEmpty();
    }));
    waiter.finger.tapAt(action);
    waiter.wait();

    // Despite all the taps there is one call. The assertion also guards first() below against an
    // empty list.
    ASSERT_EQ(waiter.hotel.calls("savePosMaster").size(), 1);
    EXPECT_EQ(waiter.hotel.calls("savePosMaster").first().arguments[1], "12");
    const sandbox::Bill bill = waiter.hotel.billAt("8");
    EXPECT_EQ(bill.guests, "4");
    // Stored with a comma after each code, and not in the order tapped, which was W02 first.
    EXPECT_EQ(bill.waiters, "W01,W02,");
    EXPECT_EQ(bill.statisticsCode, "T2");
    EXPECT_EQ(waiter.screen(), "我的点菜");
    EXPECT_TRUE(waiter.sees(bill.accnt));

    waiter.tap("返回");
    waiter.tap("8");
    EXPECT_EQ(waiter.screen(), "我的点菜") << "the map was reloaded";
}

TEST(OpenTable, ASecondTryAfterARefusalStillNamesTheTable)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("8");
    waiter.type("人数:", "0");
    waiter.tap(Open);
    // Zero guests are allowed, but only after a question; 取消 must send nothing.
    EXPECT_THAT(waiter.answer("取消"), HasText("输入的人数为0，确定创建订单？"));
    EXPECT_THAT(waiter.hotel.calls("savePosMaster"), IsEmpty());

    // Moves the bill of table 3 to table 8 behind the app's back, so the server refuses to open a
    // table that the form still takes for free.
    waiter.hotel.execute("UPDATE pos_master SET tableno = '8' WHERE tableno = '3'");
    waiter.tap(Open);
    // Answers the question about zero guests, which comes again with each try; the refusal follows
    // it.
    waiter.answer();
    EXPECT_THAT(waiter.answer(), HasText("已开台"));

    waiter.hotel.execute("UPDATE pos_master SET tableno = '3' WHERE tableno = '8'");
    waiter.hotel.failNext("savePosMaster", Failure::DropBeforeWork);
    // With 6 guests the question no longer comes, so the single answer below belongs to the
    // dropped call.
    waiter.type("人数:", "6");
    waiter.tap(Open);
    waiter.answer();
    waiter.tap(Open);
    EXPECT_EQ(waiter.hotel.billAt("8").guests, "6");
}

TEST(OpenTable, AReplyThatSaysNothingIsToldAsATableNotOpened)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("8");
    // An empty text and a null both lack an account number and a reason, and must end in the same
    // message.
    for (const amf::Value &reply : {amf::Value(u""_s), amf::Value()}) {
        waiter.hotel.answerNext("savePosMaster", reply);
        waiter.tap(Open);
        if (reply.isNull())
            waiter.screenshot("open-table-unexplained");
        EXPECT_EQ(waiter.answer(), "提示 开台未成功,服务器未说明原因 确定");
        EXPECT_EQ(waiter.screen(), "开  台");
    }
    waiter.tap(Open);
    EXPECT_EQ(waiter.screen(), "我的点菜");
}

TEST(OpenTable, ASecondTryAfterALostReplyOpensNoSecondBill)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("8");
    // The bill is created and only the reply is lost, so the app cannot know whether the table is
    // open.
    waiter.hotel.failNext("savePosMaster", Failure::DropAfterWork);
    waiter.tap(Open);
    EXPECT_THAT(waiter.answer(), HasText("可能已经生效"));

    waiter.tap("返回");
    waiter.tap("8"); // Still drawn as free.
    waiter.tap(Open);
    EXPECT_THAT(waiter.answer(), HasText("已经开台"));
    EXPECT_TRUE(waiter.sees(waiter.hotel.billAt("8").accnt));
    // The second try finds the existing bill before it sends anything, so the only save is the one
    // whose reply was lost.
    EXPECT_EQ(waiter.hotel.calls("savePosMaster").size(), 1);
}

TEST(OpenTable, AStatisticsCodeThatWasNotSavedIsShownAndTheBillOpensAllTheSame)
{
    Waiter waiter;
    waiter.logIn();
    // Breaks the chain at two different calls after the bill exists. Going no further than the
    // message would leave an open table without its bill on the screen.
    for (const auto &[table, operation] : {std::pair("8", "getPosMaterByAccnt"), std::pair("9", "updateCode")}) {
        waiter.tap(table);
        choose(waiter, "统计码:", {"散客"});
        waiter.hotel.failNext(operation, Failure::BusinessFault);
        waiter.tap(Open);
        EXPECT_THAT(waiter.answer(), HasText(sandbox::BusinessFaultText));
        EXPECT_TRUE(waiter.sees(waiter.hotel.billAt(table).accnt));
        waiter.tap("返回");
    }
}

TEST(OpenTable, EditingTheHeadCorrectsPerGuestLinesAndLeavesNothingForTheNextTable)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("3");
    waiter.tap("主单");
    EXPECT_EQ(waiter.valueOf("人数:"), "4");
    waiter.screenshot("edit-head");
    waiter.type("人数:", "6");
    choose(waiter, "服务员:", {"W02--李明"});
    choose(waiter, "统计码:", {"婚宴寿宴"});
    waiter.doubleTap(Save);

    const sandbox::Bill bill = waiter.hotel.billAt("3");
    EXPECT_EQ(waiter.hotel.calls("updateCode").size(), 1);
    EXPECT_EQ(bill.statisticsCode, "T4");
    EXPECT_THAT(summary(bill.sent), Contains("茶位费 6 24.00"));
    // The tea rises to 6 * 4.00 = 24.00, so 24.00 + 76.00 + 30.00 = 130.00 and 6 + 2 + 2 = 10.
    EXPECT_TRUE(waiter.sees("130.00/10"));

    // Neither the save nor the reload after it gets through: the screen keeps the head that the server has.
    waiter.tap("主单");
    waiter.type("人数:", "9");
    waiter.hotel.failNext("updateCode", Failure::DropBeforeWork);
    waiter.hotel.failNext("getPosMasterDtoByAccnt", Failure::DropBeforeWork);
    waiter.tap(Save);
    // Two messages, one for the save and one for the reload after it.
    waiter.answer();
    waiter.answer();
    waiter.tap("主单");
    // The 9 never reached the server, so showing it here would pass off a failed edit as saved.
    EXPECT_EQ(waiter.valueOf("人数:"), "6");
    EXPECT_EQ(waiter.valueOf("服务员:"), "W02,");

    waiter.tap("返回");
    waiter.tap("返回");
    waiter.openTable("8");
    // Empty, although W02 and a statistics code were chosen for table 3 in the same session.
    EXPECT_EQ(waiter.hotel.billAt("8").waiters, "");
    EXPECT_EQ(waiter.hotel.billAt("8").statisticsCode, "");
}

TEST(OpenTable, EveryDeniedRightIsShownAndSendsNothing)
{
    Waiter waiter;
    waiter.logIn("W03");
    const auto expectDenied = [&](const QString &control, const QString &right) {
        const QString screen = waiter.screen();
        // Only calls caused by the tap itself may count, not those that loaded the screen.
        waiter.hotel.clearCalls();
        waiter.tap(control);
        // The space after the right marks its end, so a longer right that merely begins with the
        // same text does not match.
        EXPECT_THAT(waiter.answer(), AllOf(HasText("提示信息:"), HasText(right + u' ')));
        EXPECT_EQ(waiter.screen(), screen);
        EXPECT_THAT(waiter.hotel.calls(), IsEmpty());
    };
    expectDenied("101", "pos!posCashier!res");
    waiter.tap("8");
    expectDenied(Open, "pos!posOrder!create");
    waiter.tap("返回");
    waiter.tap("3");
    expectDenied("主单", "pos!posCashier!masterEdit");
    expectDenied("点菜", "pos!posOrder!order");
    expectDenied("下单", "pos!posOrder!order");
}

} // namespace
} // namespace zebo::test
