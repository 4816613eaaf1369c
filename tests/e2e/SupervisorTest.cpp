/*
 * W02 may not return wine without a supervisor, so 退菜操作 leads to 权限认证 first. The tests follow one
 * approval from a wrong password to the finished return, and check the case in which no approval
 * is offered.
 */
#include "waiter/Scenario.h"

namespace zebo::test {
namespace {

void startWineReturn(Waiter &waiter)
{
    waiter.logIn("W02");
    waiter.tap("3");
    waiter.tap("生啤");
    waiter.tap("退菜操作");
}

TEST(Supervisor, ApprovesOneWineReturnAndLeavesNoPasswordBehind)
{
    Waiter waiter;
    startWineReturn(waiter);
    waiter.tap("返回");
    waiter.tap("退菜操作");
    waiter.type("账号: ", "s01");
    waiter.tap("确定");
    EXPECT_THAT(waiter.hotel.calls("saveLogAndAuthorization"), IsEmpty());

    waiter.type("密码: ", "1111");
    waiter.screenshot("supervisor");
    waiter.tap("确定");
    waiter.answer();
    EXPECT_EQ(waiter.screen(), "权限认证");

    waiter.type("密码: ", "8888");
    // Two taps, yet the log below must hold a single row. The account typed as s01 is logged as
    // S01.
    waiter.doubleTap("确定");
    EXPECT_EQ(waiter.screen(), "退菜操作");
    waiter.tap("返回");
    waiter.tap("确定");
    EXPECT_EQ(waiter.screen(), "权限认证") << "the password is gone";
    EXPECT_THAT(waiter.hotel.query("SELECT user_code, approver FROM authorization_log"),
                ElementsAre(QStringList{"W02", "S01"}));

    // Only the password is typed again: going back keeps the account, while a finished return
    // clears both.
    waiter.type("密码: ", "8888");
    waiter.tap("确定");
    waiter.type("数量", "1");
    waiter.tap("客人点错");
    waiter.answer("是");
    EXPECT_THAT(summary(waiter.hotel.billAt("3").sent), Contains("生啤 1 15.00"));

    waiter.tap("生啤");
    waiter.tap("退菜操作");
    EXPECT_EQ(waiter.screen(), "权限认证");
    EXPECT_EQ(waiter.valueOf("账号: "), "");
}

TEST(Supervisor, IsNotAskedForARightThatNobodyMayLend)
{
    Waiter waiter;
    // With no WHERE this takes in the supervisor's rows as well.
    waiter.hotel.execute("UPDATE user_pos_auth SET auth_flag = '01'");
    startWineReturn(waiter);
    EXPECT_THAT(waiter.answer(), AllOf(HasText("您的权限不足"), HasText("wineDelete")));
    EXPECT_EQ(waiter.screen(), "单菜操作");
}

} // namespace
} // namespace zebo::test
