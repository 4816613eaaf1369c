/*
 * The map is loaded at login and then changed by tabs, swipes, the chooser, a pull down or a new
 * login. The tests compare the tiles with the last getTableMap request, which tells a choice made
 * on the device from one made by the server. Rows changed directly in the hotel's database stay
 * unseen until the next refresh, and several tests depend on that gap.
 */
#include "waiter/Scenario.h"

namespace zebo::test {
namespace {

/// The table numbers of the tiles.
QString tables(Waiter &waiter)
{
    return waiter.column(0).join(u' ');
}

/// Outlet, state and table type of the last request for the map.
QString lastAsked(const Waiter &waiter)
{
    // There must have been a call since the last clearCalls, as last() needs a list that is not
    // empty.
    const amf::Values arguments = waiter.hotel.calls("getTableMap").last().arguments.items();
    return arguments[4].toText().orEmpty() + u'/' + arguments[5].toText().orEmpty() + u'/'
           + arguments[6].toText().orEmpty();
}

TEST(TableMap, TabsAndSwipesChooseTheStateShown)
{
    Waiter waiter;
    waiter.logIn();
    EXPECT_EQ(waiter.hotel.calls("getTableMap").last().arguments,
              amf::Value::array({"2", "9", "2021-03-07", "2", "all", "", "all", "2"}));
    EXPECT_TRUE(waiter.sees("王芳"));
    waiter.screenshot("table-map");

    waiter.tap("16");
    EXPECT_EQ(waiter.screen(), "餐位图") << "a table under repair leads nowhere";

    waiter.tap("使用");
    EXPECT_EQ(tables(waiter), "3 5 6 108 202");
    // A swipe by -1 goes to the next tab, and by 1 to the one before.
    waiter.swipe(-1);
    EXPECT_EQ(tables(waiter), "101 102 201");
    waiter.swipe(-1);
    EXPECT_EQ(tables(waiter), "6");
    // The state is still empty in the request although three states were shown, so the tabs filter
    // on the device.
    EXPECT_EQ(lastAsked(waiter), "all//all");

    waiter.hotel.clearCalls();
    waiter.swipe(-1);
    waiter.tap("微信");
    EXPECT_FALSE(waiter.finger.isChosen("微信"));
    waiter.tap("临时");
    waiter.pullDown();
    EXPECT_THAT(waiter.rows(), ElementsAre("9999 临时桌1"));
    // The temporary table is not the server's: neither choosing its tab nor pulling down may send
    // a request.
    EXPECT_THAT(waiter.hotel.calls(), IsEmpty());

    waiter.swipe(1);
    EXPECT_EQ(tables(waiter), "6");
    waiter.hotel.failNext("getTableMap", Failure::ServerFault);
    waiter.pullDown();
    waiter.answer();
    EXPECT_EQ(tables(waiter), "6");
}

TEST(TableMap, AReservedTableWhoseReservationIsGoneSaysSo)
{
    Waiter waiter;
    waiter.logIn();
    // The tile was loaded before this, so it can still be tapped.
    waiter.hotel.execute("DELETE FROM pos_res WHERE tableno = '101'");
    waiter.tap("101");
    waiter.screenshot("reservation-missing");
    EXPECT_THAT(waiter.answer(), HasText("没有找到该桌的预订信息"));
    EXPECT_EQ(waiter.screen(), "餐位图");
}

TEST(TableMap, ARefreshLostOnTheWayAsksForAnotherTryAndNotForALookAtABill)
{
    Waiter waiter;
    waiter.logIn();
    // Reading the map changes nothing on the server, so a reply that is lost or unreadable calls
    // only for another try.
    for (const Failure failure : {Failure::DropAfterWork, Failure::Garbage}) {
        waiter.hotel.failNext("getTableMap", failure);
        waiter.pullDown();
        waiter.screenshot("table-map-unread");
        EXPECT_THAT(waiter.answer(), AllOf(HasText("未能读取后台数据,请重试"), Not(HasText("核对账单"))));
    }
    waiter.pullDown();
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_TRUE(waiter.sees("101"));
}

TEST(TableMap, TheChooserChangesOutletOrTypeWithOneTap)
{
    Waiter waiter;
    waiter.logIn();
    // The first opening fails halfway, and the second has to fetch the missing types by itself.
    waiter.hotel.failNext("getTableType", Failure::DropBeforeWork);
    waiter.tap("营业点");
    waiter.answer();
    waiter.tap("返回");

    waiter.tap("营业点");
    waiter.screenshot("outlet-chooser");
    waiter.tap("西餐厅");
    EXPECT_EQ(tables(waiter), "201 202 203 205 206 208 211 212 213 215");

    waiter.tap("西餐厅");
    waiter.tap("露台");
    EXPECT_EQ(tables(waiter), "211 212 213 215");

    waiter.tap("西餐厅");
    waiter.tap("露台");
    // The second tap on 露台 takes the choice back, and without a type the chooser stays open.
    EXPECT_EQ(waiter.screen(), "选择餐厅&桌号类型") << "no type is chosen now";
    // The outlets are asked for once, however often the chooser opens.
    EXPECT_EQ(waiter.hotel.calls("getPosPccode").size(), 1);
}

TEST(TableMap, VarnelShowsTheChosenOutletWhileTheServerListsIt)
{
    Waiter waiter(Varnel);
    waiter.logIn();
    EXPECT_EQ(lastAsked(waiter), "01//all");

    waiter.tap("中餐厅");
    EXPECT_THAT(waiter.rows("西餐厅"), ElementsAre("中餐厅", "西餐厅"));
    EXPECT_THAT(waiter.rows("所有"), ElementsAre("所有"));
    waiter.tap("西餐厅");
    waiter.pullDown();
    EXPECT_EQ(lastAsked(waiter), "02//all");

    waiter.hotel.execute("DELETE FROM pos_pccode WHERE code = '02'");
    // This one pull down has to notice that outlet 02 is gone and end with a request for 01.
    waiter.pullDown();
    EXPECT_EQ(lastAsked(waiter), "01//all");
    EXPECT_TRUE(waiter.sees("中餐厅"));
}

TEST(TableMap, ANewLoginRefreshesNameTilesAndChooser)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("使用");
    waiter.tap("营业点");
    waiter.tap("中餐厅");
    waiter.logOut();

    waiter.hotel.execute("UPDATE pos_master SET sta = 'O' WHERE tableno = '3'");
    waiter.hotel.execute("UPDATE pos_pccode SET descript = '咖啡厅' WHERE code = '02'");
    waiter.logIn("W02");
    waiter.tap("餐位图");
    EXPECT_TRUE(waiter.sees("李明"));
    // State and outlet outlive the login. Of 3, 5, 6, 108 and 202 in use, 202 belongs to 西餐厅 and 3
    // has just been closed.
    EXPECT_EQ(tables(waiter), "5 6 108");
    waiter.tap("中餐厅");
    EXPECT_TRUE(waiter.sees("咖啡厅"));
    EXPECT_TRUE(waiter.finger.isChosen("中餐厅"));
}

} // namespace
} // namespace zebo::test
