/*
 * Picks dishes on the menu that 点菜 opens for a table, and compares what the waiter sees with what
 * the hotel holds. Picks stay on the device until 选好了 sends them with saveCachePosOrder, so tests
 * read the total 共计 before that tap and the hotel's pending lines after it. The fixture is itself
 * the waiter, already logged in and standing in the menu of table 6. The test of dated menus
 * brings its own Waiter instead, because its hotel has to be changed before the start.
 */
#include "view/MainView.h"
#include "view/ViewUtil.h"
#include "view/canweitu/DianCaiView.h"
#include "waiter/Scenario.h"

namespace zebo::test {

namespace {

const QString Search = u"拼音首字母快速查询"_s;
const QString Save = u"saveCachePosOrder"_s;

/// W01 has the menu open for table 6, which has no pending lines.
class Menu : public Scenario {
protected:
    void SetUp() override
    {
        logIn();
        tap("6");
        tap("点菜");
    }

    // Asks the hotel anew at each call, so picks that are not saved yet do not appear.
    QList<sandbox::Line> pending() { return hotel.billAt("6").pending; }
};

} // namespace

/// At the hotel's start, 酒水单 is offered up to the end of the business day, and 年夜饭 from the next one.
const Workplace DatedMenus{.beforeStart = [](sandbox::SandboxHotel &hotel) {
    hotel.execute("UPDATE pos_pccode_note SET expiry_date = date(now()) WHERE pccode = '01' AND note_code = 'N3'");
    hotel.execute("UPDATE pos_pccode_note SET effective_date = date(now(), '+1 day'), expiry_date = NULL"
                  " WHERE note_code = 'N4'");
}};

TEST(MenuOfTheDay, FollowsTheBusinessDayWithoutANewDownload)
{
    Waiter waiter(DatedMenus);
    // Each call is a whole visit from login to log-out, so the second one logs in under the new
    // business date.
    const auto categoriesOfTable6 = [&] {
        waiter.logIn();
        if (waiter.screen() != u"餐位图")
            waiter.tap("餐位图"); // The home screen keeps its tab from the last login.
        waiter.tapEach({"6", "点菜"});
        const QStringList categories = waiter.rows("所有");
        waiter.tapEach({"返回", "返回"});
        waiter.logOut();
        return categories;
    };
    EXPECT_THAT(categoriesOfTable6(),
                ElementsAre("所有", "凉菜", "热菜", "海鲜", "汤羹", "主食", "酒水", "饮料", "其他"));

    waiter.hotel.setBusinessDate(waiter.hotel.businessDate().addDays(1));
    waiter.hotel.clearCalls();
    // 酒水, 饮料 and 其他 go with the expired menu and 套餐 comes with the new one. As nothing is
    // downloaded, the dates must be compared with the business day on the device.
    EXPECT_THAT(categoriesOfTable6(), ElementsAre("所有", "凉菜", "热菜", "海鲜", "汤羹", "主食", "套餐"));
    EXPECT_THAT(waiter.hotel.calls("findCompressedCache"), IsEmpty());
}

TEST_F(Menu, SavesADishOfEachKind)
{
    pick("宫保鸡丁", 2);
    pick("水果拼盘", 2);
    pick("餐具");

    pick("时令蔬菜");
    EXPECT_THAT(rows(), ElementsAre("蒜蓉", "清炒"));
    tap("清炒");
    screenshot("own-methods");
    tap("确定");

    pick("基围虾");
    tap("数量");
    tapEach({"1", ".", "5", "0"});
    screenshot("seafood-keypad");
    tapEach({"OK", "椒盐", "口味", "微辣"});
    type("备注：", "要活的");
    screenshot("seafood");
    tap("确定");

    pick("临时菜");
    type("名称", "长寿面");
    type("数量", "2");
    type("金额", "15.5");
    screenshot("open-item");
    tap("确   定");

    // 宫保鸡丁 76 + 餐具 2 + 时令蔬菜 22 + 基围虾 132 + 长寿面 31 = 263; the 水果拼盘 is a gift and adds nothing. The
    // count does include it: 2 + 2 + 1 + 1 + 1.5 + 2 = 9.5.
    EXPECT_TRUE(sees("共计:263.00"));
    EXPECT_TRUE(sees("9.5"));
    EXPECT_TRUE(sees("热菜 3.00"));
    tap("热菜");
    screenshot("menu");
    EXPECT_THAT(hotel.calls(Save), IsEmpty());
    tap("选好了");

    EXPECT_TRUE(sees("[赠]水果拼盘"));
    // The hotel's lines differ from the picks in two places: the one 餐具 has become 3, and the gift
    // carries its full 76.00.
    ASSERT_THAT(summary(pending()), ElementsAre("宫保鸡丁 2 76.00", "水果拼盘 2 76.00", "餐具 3 6.00",
                                                "时令蔬菜 1 22.00", "基围虾 1.5 132.00", "长寿面 2 31.00"));
    EXPECT_EQ(pending()[3].cook, "清炒");
    // The methods come first and the typed remark last, joined by commas.
    EXPECT_EQ(pending()[4].cook, "椒盐,微辣,要活的");
}

TEST_F(Menu, SearchesEveryCategoryAndShowsWhatIsPicked)
{
    tap("主食");
    tap("米饭", "+");
    tap("凉菜");

    // 凉菜 is the open category, yet the initials find 米饭 of 主食. The number at the end of a row is
    // the quantity picked.
    type(Search, "mf");
    EXPECT_THAT(rows(), ElementsAre("米饭 3.00/碗 1"));
    type(Search, "牛肉");
    EXPECT_THAT(rows(), ElementsAre("水煮牛肉 72.00/份 0", "西湖牛肉羹 38.00/份 0"));
    screenshot("menu-search");
    type(Search, "6501");
    EXPECT_FALSE(sees("菲力牛排")) << "a dish of the other outlet";

    type(Search, "");
    EXPECT_TRUE(finger.isChosen("凉菜"));
    EXPECT_EQ(rows().size(), 6);
}

TEST_F(Menu, APickedLineTakesCookingRequirementsOfItsOwnDishOnly)
{
    pick("时令蔬菜");
    tapEach({"蒜蓉", "确定"});
    pick("麻婆豆腐");
    // The count of the two picks leads to the picked lines, where each can be changed.
    tap("2");

    tap("时令蔬菜");
    EXPECT_TRUE(finger.isChosen("蒜蓉"));
    tapEach({"忌口", "不要葱"});
    type("备注", "快点");
    screenshot("cooking");
    tap("确定");

    tap("麻婆豆腐");
    // The editor was last open for 时令蔬菜; neither that dish's own methods nor its remark may carry
    // over.
    EXPECT_FALSE(sees("私有烧法"));
    EXPECT_EQ(valueOf("备注"), "");
    tapEach({"特辣", "确定"});
    screenshot("picked");
    tapEach({"返回", "选好了"});

    ASSERT_EQ(pending().size(), 2);
    EXPECT_EQ(pending()[0].cook, "蒜蓉,不要葱,快点");
    EXPECT_EQ(pending()[1].cook, "特辣");
}

TEST_F(Menu, OnlyItsEditorChangesTheWeightOfSeafood)
{
    pick("基围虾");
    tapEach({"数量", "2", ".", "5", "OK", "白灼", "确定"});

    // For seafood, + opens the editor with the stored weight and method instead of adding a whole
    // unit.
    tap("基围虾", "+");
    EXPECT_EQ(valueOf("数量"), "2.5");
    EXPECT_TRUE(finger.isChosen("白灼"));
    tap("返回");
    EXPECT_TRUE(sees("基围虾 88.00/斤 2.5"));

    // Leaving the editor with 返回 picks nothing, and - on a dish without a pick changes nothing, so
    // the total stays at 2.5 x 88 = 220.
    pick("梭子蟹");
    EXPECT_FALSE(sees("白灼"));
    tap("返回");
    tap("梭子蟹", "-");
    EXPECT_TRUE(sees("共计:220.00"));
}

TEST_F(Menu, LessOfAnOpenItemAsksWhichLineToCorrect)
{
    for (const char *name : {"长寿面", "红鸡蛋"}) {
        pick("临时菜");
        type("名称", name);
        type("金额", "10");
        tap("确   定");
    }
    // Both open items share the row 临时菜, so the tap cannot tell which one is meant and a choice
    // has to follow.
    tap("临时菜", "-");
    tap("确   定");
    tap("红鸡蛋");
    screenshot("open-item-modify");

    // Each field is refused by itself: the other one holds a valid number at that moment.
    for (const char *row : {"数量", "金额"}) {
        type(row, "半");
        tap("确   定");
        EXPECT_THAT(answer(), HasText(row + u"输入有误,请重新输入！"_s));
        type(row, "0.5");
    }
    tap("确   定");
    // 长寿面 10 + 红鸡蛋 0.5 x 0.5 = 10.25.
    EXPECT_TRUE(sees("共计:10.25"));
    tap("选好了");
    EXPECT_THAT(summary(pending()), ElementsAre("长寿面 1 10.00", "红鸡蛋 0.5 0.25"));

    tapEach({"红鸡蛋", "临时菜操作"});
    EXPECT_FALSE(sees("长寿面")) << "the list of the last opening";
    // Changes a line that is already saved; the price of 0.5 stays, so 6 pieces make 3.00.
    type("数量", "6");
    tap("确   定");
    EXPECT_THAT(summary(pending()), ElementsAre("长寿面 1 10.00", "红鸡蛋 6 3.00"));
}

TEST_F(Menu, PicksSurviveAFailedSaveAndADoubleTapSavesThemOnce)
{
    pick("米饭", 2);
    const std::pair<Failure, QString> failures[] = {{Failure::BusinessFault, sandbox::BusinessFaultText},
                                                    {Failure::DropBeforeWork, "DeliveryInDoubt"}};
    for (const auto &[failure, told] : failures) {
        // Cleared for each failure, so that a count of 1 means that the program did not repeat the
        // call by itself.
        hotel.clearCalls();
        hotel.failNext(Save, failure);
        tap("选好了");
        EXPECT_EQ(hotel.calls(Save).size(), 1);
        EXPECT_THAT(answer(), HasText(told));
        EXPECT_TRUE(sees("共计:6.00"));
    }

    // A pick saved twice would show as 4 portions for 12.00 or as a second line.
    doubleTap("选好了");
    EXPECT_THAT(summary(pending()), ElementsAre("米饭 2 6.00"));
}

TEST_F(Menu, ASaveWhoseAnswerIsLostIsToldAndNotRepeated)
{
    pick("米饭");
    // The hotel does the work and only its answer is lost. To the device this looks like a request
    // that never arrived, so it must not send again: that could order the dish twice.
    hotel.failNext(Save, Failure::DropAfterWork);
    tap("选好了");

    EXPECT_THAT(answer(), HasText("DeliveryInDoubt"));
    EXPECT_TRUE(sees("共计:3.00"));
    EXPECT_THAT(summary(pending()), ElementsAre("米饭 1 3.00"));

    // The bill is loaded afresh on the way back, and the saved line stands there beside those
    // already sent.
    tapEach({"返回", "是"});
    EXPECT_EQ(rows().size(), hotel.billAt("6").sent.size() + 1) << "the bill that the waiter was told to check";
}

TEST_F(Menu, LeavingAsksAndNothingReachesTheNextBill)
{
    pick("拍黄瓜");
    // 否 returns to the menu with the pick intact; 是 drops it.
    tapEach({"返回", "否"});
    EXPECT_TRUE(sees("共计:18.00"));
    tapEach({"返回", "是", "返回"});

    tap("3");
    tap("点菜");
    EXPECT_TRUE(sees("共计:0"));
    // With nothing picked, the tap must not send an empty order.
    tap("选好了");
    EXPECT_THAT(hotel.calls(Save), IsEmpty());
}

TEST_F(Menu, TheRowsOfTheLastVisitTakeNoPicks)
{
    tap("拍黄瓜", "+");

    // Without a slide, which would keep the finger off the screen for as long as the load waits.
    ViewUtil::mainView->findView<DianCaiView>()->initData();
    const QRect row = finger.rectOf("口水鸡");
    // Taps by position, 30 pixels in from the right edge of the row, then goes for 选好了 at once;
    // neither tap may count for the old rows.
    finger.tapAt({row.right() - 30, row.center().y()});
    finger.tapAt(finger.rectOf("选好了").center());

    EXPECT_TRUE(sees("共计:0"));
    tap("选好了");
    EXPECT_THAT(hotel.calls(Save), IsEmpty());
}

} // namespace zebo::test
