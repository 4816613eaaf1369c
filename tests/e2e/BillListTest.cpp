/*
 * Drives the bill list, the bill detail and the tabs of the day through a simulated waiter, and
 * checks the rows on screen against the calls that reached the sandbox hotel. Clearing the
 * recorded calls midway separates what a step sends from what came before it. That is how the
 * tests show which steps work on rows already loaded.
 */
#include "waiter/Scenario.h"

namespace zebo::test {
namespace {

/// The table codes of the rows listed.
QStringList tables(Waiter &waiter)
{
    // The table code is the second field of a row, as the 4 in "1 4 P2103070009 2 大厅4号".
    return waiter.column(1);
}

TEST(BillList, ListsTheDayByStateAndSearchesOnTheDevice)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("账单");
    EXPECT_THAT(tables(waiter), UnorderedElementsAre("1", "2", "7"));
    waiter.tap("撤销");
    EXPECT_THAT(waiter.rows(), ElementsAre("1 4 P2103070009 2 大厅4号"));
    waiter.tap("未结");
    waiter.screenshot("bills");
    EXPECT_THAT(tables(waiter), UnorderedElementsAre("3", "4", "5", "6", "108", "202"));
    EXPECT_EQ(waiter.hotel.calls("getMasterList").last().arguments[0].toText(),
              "select p1.id,p1.accnt,p1.tableno,p1.gsts,p2.descript as exttableno from pos_master p1,pos_pccode_table "
              "p2 where p1.hotel_group_id = p2.hotel_group_id and p1.hotel_id = p2.hotel_id and p1.tableno = p2.code "
              "and  p1.hotel_group_id = 2 and p1.hotel_id = 9 and p1.biz_date = '2021-03-07'  and (p1.sta = 'I' or "
              "p1.sta = 'C') ");

    waiter.hotel.clearCalls();
    // The lower-case p still finds P2103070003, the bill of table 6.
    waiter.type("账单号桌号快速查询", "p2103070003");
    EXPECT_THAT(tables(waiter), ElementsAre("6"));
    waiter.type("账单号桌号快速查询", "");
    EXPECT_THAT(tables(waiter), SizeIs(6));
    waiter.type("账单号桌号快速查询", "108");
    waiter.screenshot("bills-search");
    EXPECT_THAT(tables(waiter), ElementsAre("108"));
    waiter.tapEach({"更多", "账单"});
    EXPECT_THAT(waiter.hotel.calls(), IsEmpty());

    waiter.pullDown();
    EXPECT_THAT(tables(waiter), SizeIs(6));
    // A tap on the selected tab deselects it, so the second pull has no state to ask for and the
    // count stays at the one call of the first pull.
    waiter.tap("未结");
    waiter.pullDown();
    EXPECT_THAT(waiter.hotel.calls("getMasterList"), SizeIs(1)) << "no tab is selected";
}

TEST(BillDetail, ShowsTheTotalOfTheOrderAndNeverAnotherBill)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("5");
    waiter.order({"水果拼盘"});
    ASSERT_TRUE(waiter.sees("94.00/3"));
    const QStringList lines = waiter.rows();

    waiter.tapEach({"返回", "账单", "未结"});
    waiter.hotel.clearCalls();
    waiter.doubleTap("P2103070002");
    waiter.screenshot("bill-detail");
    EXPECT_EQ(waiter.screen(), "账单详情");
    EXPECT_EQ(waiter.rows(), lines);
    EXPECT_TRUE(waiter.sees("94.00/3")) << "the pending gift costs nothing";
    EXPECT_THAT(waiter.hotel.calls(), SizeIs(1));

    waiter.tap("返回");
    // The detail has just shown another bill, so a failed read must clear its rows, total and
    // number.
    waiter.hotel.failNext("getPosMasterDtoByAccnt", Failure::BusinessFault);
    waiter.tap("P2103070001");
    waiter.answer();
    EXPECT_THAT(waiter.rows(), IsEmpty());
    EXPECT_FALSE(waiter.sees("94.00/3"));
    EXPECT_FALSE(waiter.sees("P2103070002"));
}

TEST(DayLists, ANewLoginReplacesTheRowsAndAsksForNoneBeforeTheirTabOpens)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tapEach({"订单", "账单"});
    waiter.type("账单号桌号快速查询", "0006");
    waiter.logOut();

    waiter.hotel.setBusinessDate(waiter.hotel.businessDate().addDays(1));
    // Table 7's bill moves to the new business date and is the only one that the next login may
    // list.
    waiter.hotel.execute("UPDATE pos_master SET biz_date = '2021-03-08' WHERE tableno = '7'");
    waiter.hotel.clearCalls();
    waiter.logIn("S01", "8888");
    EXPECT_THAT(waiter.hotel.calls("getMasterList") + waiter.hotel.calls("getResList"), IsEmpty());

    waiter.tap("账单");
    EXPECT_THAT(tables(waiter), ElementsAre("7"));
    EXPECT_EQ(waiter.valueOf("账单号桌号快速查询"), "");
    waiter.hotel.failNext("getResList", Failure::BusinessFault);
    waiter.tap("订单");
    waiter.answer();
    EXPECT_THAT(waiter.rows(), IsEmpty());
}

} // namespace
} // namespace zebo::test
