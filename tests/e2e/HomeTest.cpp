/*
 * Checks the tab bar of the home screen: which tab is marked after taps, refusals and screens
 * opened from a tab, and which tabs a login brings in each context. The marks are read from the
 * bar itself and compared with the screen shown.
 */
#include "waiter/Scenario.h"

namespace zebo::test {
namespace {

// The rows found by 更多 are the tabs of the bar, whatever the context; those not marked are
// dropped.
QStringList markedTabs(Waiter &waiter)
{
    QStringList tabs = waiter.rows("更多");
    tabs.removeIf([&](const QString &tab) { return !waiter.finger.isChosen(tab); });
    return tabs;
}

TEST(Home, TheBarAlwaysMarksTheScreenShown)
{
    Waiter waiter;
    waiter.logIn("W02");
    waiter.screenshot("home");
    waiter.tap("餐位图");
    EXPECT_THAT(markedTabs(waiter), ElementsAre("餐位图"));

    waiter.tap("订单");
    EXPECT_THAT(waiter.answer(), HasText("您的权限不足"));
    // The refused tap on 订单 must leave neither its mark nor its screen behind.
    waiter.tap("餐位图");
    EXPECT_EQ(waiter.screen(), "餐位图");
    EXPECT_THAT(markedTabs(waiter), ElementsAre("餐位图"));

    waiter.tap("更多");
    waiter.tap("版本信息");
    // Tapping the marked tab again keeps the screen opened from it.
    waiter.tap("更多");
    EXPECT_EQ(waiter.screen(), "版本信息");
    EXPECT_THAT(markedTabs(waiter), ElementsAre("更多"));
}

TEST(Home, TheTabsFollowTheContextOfEachLogin)
{
    Waiter waiter;
    waiter.logIn();
    EXPECT_THAT(waiter.rows("更多"), ElementsAre("餐位图", "订单", "账单", "更多"));
    waiter.tap("订单");
    EXPECT_EQ(waiter.screen(), "订单");
    waiter.tap("账单");
    EXPECT_EQ(waiter.screen(), "账单");

    waiter.logOut();
    waiter.hotel.setContext("varnel");
    waiter.logIn("W02");
    EXPECT_THAT(waiter.rows("更多"), ElementsAre("餐位图", "账单", "更多"));
    EXPECT_THAT(markedTabs(waiter), ElementsAre("更多"));
    EXPECT_EQ(waiter.hotel.calls("loginAppById").last().context, "varnel");
    waiter.tap("账单");
    EXPECT_TRUE(waiter.sees("请输入桌号查询"));
    waiter.tap("餐位图");
    EXPECT_TRUE(waiter.sees("李明"));
    EXPECT_FALSE(waiter.sees("王芳"));
    waiter.screenshot("home-varnel");
}

} // namespace
} // namespace zebo::test
