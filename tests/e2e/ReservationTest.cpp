/*
 * Turns reservations into bills, from the list 订单 or from a reserved table on the map; both ways
 * lead to the detail, where 登记 and 确定 send updateResNewMaster. Before sending, the app checks the
 * reservation itself and the waiter's rights, and the server can still refuse. The tests change
 * pos_res or the rights at chosen moments, then count the calls and read pos_master to see that a
 * reservation yields at most one bill.
 */
#include "waiter/Scenario.h"

#include <ctime>

namespace zebo::test {
namespace {

const QString Search = u"姓名手机号码快速查询"_s;

/// From the detail; answers what the waiter is then told.
QString tryToRegister(Waiter &waiter)
{
    // 确定 answers the question that 登记 asks, so the answer returned is the message that follows,
    // not the question.
    waiter.tapEach({"登记", "确定"});
    return waiter.answer();
}

TEST(Reservation, IsFoundInTheListAndRegisteredOnce)
{
    Waiter waiter;
    // A missing phone number must neither break the search nor appear as text in the row.
    waiter.hotel.execute("UPDATE pos_res SET phone = NULL WHERE res_name = 'Smith'");
    waiter.logIn();
    waiter.tap("订单");
    waiter.screenshot("reservations");
    EXPECT_THAT(waiter.rows(), SizeIs(5));
    // The name is matched regardless of case; the same field also finds a part of a phone number,
    // as below.
    waiter.type(Search, "sMI");
    EXPECT_THAT(waiter.rows(), ElementsAre("1 201 早班 Smith"));
    waiter.type(Search, "1380");
    EXPECT_THAT(waiter.rows(), ElementsAre("1 101 中班 林先生 13800000001"));

    waiter.doubleTap("林先生");
    waiter.screenshot("reservation-detail");
    const QStringList detail =
        waiter.valuesOf({"单号", "预订名称", "班别", "日期", "桌号", "电话", "备注信息", "销售员"});
    EXPECT_THAT(detail, ElementsAre("R0001", "林先生", "2-中班", "2021-03-07", "101", "13800000001", "生日宴,备长寿面",
                                    "何静"));

    waiter.tap("登记");
    EXPECT_THAT(waiter.answer("取消"), HasText("是否确定进行预订转登记?"));
    // The question alone creates nothing: 取消 leaves the table without a bill.
    EXPECT_EQ(waiter.hotel.billAt("101").accnt, "");
    waiter.doubleTap("登记");
    waiter.doubleTap("确定");
    EXPECT_EQ(waiter.popUp(), "");
    // Both buttons were tapped twice, yet the reservation is sent once.
    EXPECT_THAT(waiter.hotel.calls("updateResNewMaster"), SizeIs(1));
    EXPECT_EQ(waiter.screen(), "我的点菜");
    EXPECT_TRUE(waiter.sees(waiter.hotel.billAt("101").accnt));
    EXPECT_THAT(waiter.hotel.query("SELECT pccode, shift, create_user, gsts FROM pos_master WHERE tableno = '101'"),
                ElementsAre(ElementsAre("01", "2", "W01", "8")));

    waiter.tapEach({"返回", "订单"});
    EXPECT_THAT(waiter.rows(), AllOf(SizeIs(4), Not(Contains(HasText("林先生")))));
}

TEST(Reservation, OneThatTheServerNoLongerHasSaysSoInTheList)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("订单");
    // The list is already loaded and still shows the row, so only reading the detail can find out
    // that it is gone.
    waiter.hotel.execute("DELETE FROM pos_res WHERE res_name = '林先生'");
    waiter.tap("林先生");
    waiter.screenshot("reservation-gone");
    EXPECT_THAT(waiter.answer(), HasText("没有找到该预订信息"));
    EXPECT_EQ(waiter.screen(), "订单");
    EXPECT_EQ(waiter.popUp(), "");
}

TEST(Reservation, IsRegisteredFromTheMapAndALostReplyOpensNoSecondBill)
{
    Waiter waiter(Varnel);
    // Matches the reservation to the current shift; otherwise the app would refuse it and the lost
    // reply could not be tested.
    waiter.hotel.execute("UPDATE pos_res SET shift = '2' WHERE tableno = '102'");
    waiter.logIn();
    waiter.tapEach({"101", "登记", "确定"});
    EXPECT_EQ(waiter.screen(), "我的点菜");
    EXPECT_TRUE(waiter.sees(waiter.hotel.billAt("101").accnt));

    waiter.tapEach({"返回", "102"});
    // The server registers the reservation and only its reply is lost. The waiter stays on the
    // detail, where the second try must find it registered instead of creating another bill.
    waiter.hotel.failNext("updateResNewMaster", Failure::DropAfterWork);
    tryToRegister(waiter);
    EXPECT_EQ(waiter.screen(), "订单详情");
    EXPECT_THAT(tryToRegister(waiter), HasText("该预订已经登记"));
    EXPECT_THAT(waiter.hotel.query("SELECT accnt FROM pos_master WHERE tableno = '102'"), SizeIs(1));
}

TEST(Reservation, IsOfTheHotelsDayOnADeviceWestOfTheHotel)
{
    // PST8 is eight hours behind UTC. A hotel day handled as midnight at a hotel further east
    // would become the evening before on this device, and 2021-03-07 would read 2021-03-06. Both
    // calls come before the Waiter, so the app starts in that zone.
    qputenv("TZ", "PST8");
    tzset();
    Waiter waiter;
    waiter.logIn();
    waiter.tap("101");
    EXPECT_EQ(waiter.screen(), "订单详情") << "the table is reserved for the day";
    waiter.tapEach({"返回", "订单"});
    EXPECT_THAT(waiter.rows(), SizeIs(5));
    waiter.tap("林先生");
    EXPECT_EQ(waiter.valueOf("日期"), waiter.hotel.businessDate().toString(u"yyyy-MM-dd"));
    waiter.tapEach({"登记", "确定"});
    EXPECT_EQ(waiter.screen(), "我的点菜");
}

TEST(Reservation, IsRefusedOnTheDeviceOrByTheServer)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("订单");

    // Each change comes after the list has loaded, and adds a reason that goes before those so far.
    const std::pair<QString, QString> cases[] = {
        {"shift = '9'", "当前班次与预订班次不相同!"},
        {"tableno = ''", "当前登记单没有选择桌号!"},
        {"biz_date = '2021-03-08'", "当前营业日期与预订日期不符!"},
        {"sta = 'I'", "该订单已经登记!"},
    };
    for (const auto &[change, refusal] : cases) {
        // The changes add up: in the last round shift, table, date and state are all wrong, and
        // the state is what gets told. The app thus checks the state first, then the date, the
        // table and the shift.
        waiter.hotel.execute("UPDATE pos_res SET " + change + " WHERE accnt = 'R0001'");
        waiter.tap("林先生");
        EXPECT_EQ(waiter.valueOf("班别"), "4-夜班");
        EXPECT_THAT(tryToRegister(waiter), HasText(refusal));
        waiter.tap("返回");
    }
    // All four refusals came from the device, without asking the server to register.
    EXPECT_THAT(waiter.hotel.calls("updateResNewMaster"), IsEmpty());

    waiter.tap("马女士");
    // Replaces one reply only. The next try reaches the server's own check, which refuses because
    // table 3 has a bill.
    waiter.hotel.answerNext("updateResNewMaster", amf::Value());
    EXPECT_THAT(tryToRegister(waiter), HasText("开台未成功,服务器未说明原因"));
    EXPECT_THAT(tryToRegister(waiter), HasText("提示信息:0,桌号 3 已开台"));
    waiter.tap("返回");
    EXPECT_THAT(waiter.rows(), SizeIs(4)) << "the list behind the detail was reloaded";
}

TEST(Reservation, EachStepNeedsItsOwnRight)
{
    Waiter waiter;
    // Rights add up over the calls: the second login may see the list, the third the detail as
    // well, and neither may register. The change is made while logged out, so the next login finds
    // it.
    const auto logInWith = [&](const QString &right) {
        waiter.logOut();
        waiter.hotel.execute("INSERT INTO user_pos_auth_user_auth (user_code, auth_code) VALUES ('W03', '" + right
                             + "')");
        waiter.hotel.publish("UserPosAuthUserAuth");
        waiter.logIn("W03");
    };
    waiter.logIn("W03");
    waiter.tap("订单");
    EXPECT_THAT(waiter.answer(), HasText("预订列表"));
    EXPECT_EQ(waiter.screen(), "餐位图");

    logInWith("pos!posRes!resList");
    waiter.tapEach({"订单", "林先生"});
    EXPECT_THAT(waiter.answer(), HasText("查看预订"));
    EXPECT_EQ(waiter.screen(), "订单");

    logInWith("pos!posCashier!res");
    waiter.tapEach({"订单", "林先生"});
    EXPECT_THAT(tryToRegister(waiter), HasText("预订转登记"));
    EXPECT_THAT(waiter.hotel.calls("updateResNewMaster"), IsEmpty());
}

} // namespace
} // namespace zebo::test
