/*
 * Pays bills by scanned code and by posting to a hotel guest, each time through the screens, and
 * then compares the figures shown, the calls received and the payments that the sandbox hotel
 * booked. Many tests make one call fail before or after the hotel has done its work, since the two
 * look alike to the waiter but only one has charged the guest. A failure has to be set up before
 * the tap that sends the call.
 */
#include "platform/Camera.h"
#include "record/entity/PosMaster.h"
#include "ui/toolkit/Accessibility.h"
#include "view/MainView.h"
#include "view/ViewUtil.h"
#include "view/canweitu/WodeDianCaiView.h"
#include "waiter/CodePicture.h"
#include "waiter/Scenario.h"

namespace zebo::test {

namespace {

const QString ScanCall = "SimphonyupdateCheckOut";
const QString RoomCall = "simphonyCheckOutByRoom";
const QString LoadCall = "getPosMasterDtoByAccnt";
const QStringList SummaryTitles{"主  桌  号:", "单  据  号:", "开单时间:", "人        数:", "消费金额:",
                                "服  务  费:", "折扣金额:",   "税费金额:", "付款金额:",     "应收金额:"};

// Logs in while it is constructed, so a test body can tap a table at once.
class Checkout : public Scenario {
protected:
    Checkout()
        : Scenario(Varnel)
    {
        logIn();
    }

    void findGuest(const QString &text)
    {
        type("请输入查询信息", text);
        tap("搜索");
    }

    void openRoomPosting(const QString &table)
    {
        tap(table);
        tap("结账");
        tap("转前台");
    }

    /// The server's payments of a table's latest bill, the newest first: the way, the amount, and the code or guest.
    QStringList paymentsAt(const QString &table) const
    {
        QStringList payments;
        for (const sandbox::Payment &payment : hotel.billAt(table).payments)
            payments << QStringList{payment.payCode, payment.amount, payment.cardNo + payment.guest}.join(' ');
        return payments;
    }

    QStringList figures()
    {
        return valuesOf({"主  桌  号:", "人        数:", "消费金额:", "服  务  费:", "折扣金额:", "税费金额:",
                         "付款金额:", "应收金额:"});
    }

    /// The ten values of the summary as a screen reader finds them: each a text of its own inside its titled figure.
    QList<QAccessibleInterface *> summaryValues()
    {
        QList<QAccessibleInterface *> values;
        for (const QString &title : SummaryTitles) {
            QAccessibleInterface *figure = finger.find(title);
            // A figure that is missing or has more than one child gives a null, which keeps the
            // list in step with SummaryTitles; read() shows it as "?".
            values << (figure && figure->childCount() == 1 ? figure->child(0) : nullptr);
        }
        return values;
    }
};

/// Stands in for a screen reader: hears the names that the toolkit announces as they change.
class ReadOutCheckout : public Checkout {
protected:
    ReadOutCheckout()
    {
        // No real screen reader runs here to switch accessibility on, so the fixture does it
        // before it listens.
        QAccessible::setActive(true);
        setAnnouncementListener([this](QAccessibleEvent *event) {
            if (event->type() == QAccessible::NameChanged)
                heard[event->accessibleInterface()] = event->accessibleInterface()->text(QAccessible::Name);
        });
    }

    // The listener holds this fixture and writes to its map, so it has to go before the map is
    // destroyed.
    ~ReadOutCheckout() override { setAnnouncementListener({}); }

    /// What each of the ten values reads, as "name" or "?" where there is none.
    static QStringList read(const QList<QAccessibleInterface *> &values)
    {
        QStringList names;
        for (const QAccessibleInterface *value : values)
            names << (value ? value->text(QAccessible::Name) : u"?"_s);
        return names;
    }

    /// The latest announced name of each control.
    QHash<QAccessibleInterface *, QString> heard;
};

} // namespace

TEST_F(Checkout, AScannedQrCodePaysWhatTheScreenShows)
{
    const ConsoleLines console;
    // The picture must hold sandbox::WeChatCode, because the payment below is compared with that
    // code.
    Camera::usePicture(dataPath("../../sandbox/data/payment-code.png"));
    tap("108");
    tap("结账");
    screenshot("payment-choice");
    tap("微信扫码支付");

    screenshot("scan-checkout");
    // The due follows from the figures before it: 100.00 + 10.00 service - 5.00 discount + 0.00
    // tax - 20.00 paid = 85.00.
    EXPECT_THAT(figures(), ElementsAre("108", "6", "100.00", "10.00", "5.00", "0.00", "20.00", "85.00"));
    EXPECT_EQ(valueOf("单  据  号:"), "2103070004");
    hotel.clearCalls();
    tap("确定");

    // The bill already had 20.00 paid, so only the newest payment is compared.
    EXPECT_EQ(paymentsAt("108").value(0), "PUN_WEIXIN 85.00 " + sandbox::WeChatCode);
    const amf::Value sent = hotel.calls(ScanCall).at(0).arguments;
    // The request carries one guest, although the bill on screen has six.
    EXPECT_EQ(sent[0][u"gsts"], "1");
    EXPECT_EQ(sent[0][u"createUser"], "W01");
    EXPECT_EQ(sent[1][u"sign"], "10000000000000000000");
    EXPECT_THAT(hotel.calls("getTableMap"), SizeIs(1));
    EXPECT_THAT(console.lines, Not(Contains(HasText(sandbox::WeChatCode))));
    openTable("108");
}

TEST_F(ReadOutCheckout, TheSummaryReadsOutTheFiguresThatItShowsAndTheirChanges)
{
    tap("3");
    scanCode(sandbox::WeChatCode);
    const QStringList before = read(summaryValues());
    EXPECT_EQ(before, valuesOf(SummaryTitles));
    EXPECT_THAT(before, Not(Contains("")));
    tap("返回");
    tap("返回");
    tap("返回");

    // The same screen, refilled: what changed is announced.
    tap("6");
    scanCode(sandbox::WeChatCode);
    // Announcements are stored by control, so the lookup below succeeds only if the refilled
    // screen keeps the controls that announced the change.
    const QList<QAccessibleInterface *> values = summaryValues();
    const QStringList after = read(values);
    EXPECT_EQ(after, valuesOf(SummaryTitles));
    // Two bills with equal figures would leave the loop below with nothing to check.
    ASSERT_NE(after, before);
    for (qsizetype index = 0; index < values.size(); ++index) {
        if (after[index] != before[index]) {
            EXPECT_EQ(heard.value(values[index]), after[index]) << SummaryTitles[index].toStdString();
        }
    }
}

TEST_F(Checkout, ADoubleTapPaysOnceByBarCodeOrQrCode)
{
    tap("3");
    holdUpCode(sandbox::AlipayCode, CodeKind::Code128);
    tap("结账");
    tap("支付宝扫码支付");
    doubleTap("确定");

    tap("6");
    scanCode(sandbox::WeChatCode);
    doubleTap("确定", 150ms);

    // Four taps on two bills make two calls, one for each bill.
    EXPECT_THAT(hotel.calls(ScanCall), SizeIs(2));
    EXPECT_THAT(paymentsAt("3"), ElementsAre("PUN_ALIPAY 122.00 " + sandbox::AlipayCode));
    EXPECT_THAT(paymentsAt("6"), ElementsAre("PUN_WEIXIN 107.00 " + sandbox::WeChatCode));
}

TEST_F(Checkout, ADeclinedCodeLeavesTheBillAsItWasAndATypedCodePays)
{
    tap("3");
    scanCode(sandbox::DeclinedCode);
    tap("确定");
    EXPECT_THAT(answer(), HasText("余额不足"));
    // The scan request was seen to carry one guest; the bill held by the order view must keep its
    // own four, also after a refusal.
    EXPECT_EQ(ViewUtil::mainView->findView<WodeDianCaiView>()->posMatser->gsts(), "4");

    type("授权码", "");
    tap("确定");
    EXPECT_THAT(answer(), HasText("授权码不能为空，请重新扫码"));
    EXPECT_THAT(paymentsAt("3"), IsEmpty());

    type("授权码", sandbox::WeChatCode);
    tap("确定");
    EXPECT_THAT(paymentsAt("3"), ElementsAre("PUN_WEIXIN 122.00 " + sandbox::WeChatCode));
}

TEST_F(Checkout, AReplyIsNoPaymentUntilTheBillIsReadAsSettled)
{
    tap("3");
    scanCode(sandbox::WeChatCode);
    // The prepared reply takes the place of the payment: nothing is booked for table 3 until the
    // last tap.
    hotel.answerNext(ScanCall, u"余额不足"_s);
    tap("确定");
    screenshot("checkout-unconfirmed");
    EXPECT_THAT(answer(), HasText("服务器未确认结账,请核对账单\n余额不足"));
    EXPECT_EQ(screen(), "扫码支付");

    hotel.answerNext(ScanCall, amf::Value());
    tap("确定");
    EXPECT_THAT(answer(), AllOf(HasText("服务器未确认结账,请核对账单"), Not(HasText("余额不足"))));

    hotel.answerNext(ScanCall, amf::Value());
    // With the read of the bill lost as well, the program cannot tell whether it was paid, so the
    // message changes from unconfirmed to unknown.
    hotel.failNext(LoadCall, Failure::DropBeforeWork);
    tap("确定");
    EXPECT_THAT(answer(), HasText("结账结果未知"));
    EXPECT_EQ(screen(), "扫码支付");
    EXPECT_THAT(paymentsAt("3"), IsEmpty());

    tap("确定");
    EXPECT_EQ(screen(), "餐位图");
    EXPECT_THAT(paymentsAt("3"), ElementsAre("PUN_WEIXIN 122.00 " + sandbox::WeChatCode));
    // Three prepared replies and the one that paid: an unpaid bill may be sent again.
    EXPECT_THAT(hotel.calls(ScanCall), SizeIs(4));
}

TEST_F(Checkout, AfterALostReplyTheWaiterIsToldAndCannotChargeAgain)
{
    tap("3");
    scanCode(sandbox::WeChatCode);
    // The hotel books the payment and only the reply is lost, so sending it again would charge the
    // guest twice.
    hotel.failNext(ScanCall, Failure::DropAfterWork);
    doubleTap("确定", 150ms);
    screenshot("checkout-unknown");
    EXPECT_THAT(popUp(), HasText("结账结果未知"));
    EXPECT_EQ(figures(), (QStringList{"3", "4", "122.00", "0.00", "0.00", "0.00", "0.00", "122.00"}));
    // The figures to check are in sight: the warning stands below the summary's last row.
    EXPECT_GT(finger.popUpArea().top(), finger.rectOf("应收金额:").bottom());
    answer();

    // Once the warning is answered, the bill shows the payment that the lost reply had hidden. The
    // next tap is then refused on the device, without a second call.
    EXPECT_EQ(valueOf("付款金额:"), "122.00");
    tap("确定");
    EXPECT_THAT(answer(), HasText("该账单已结账"));
    EXPECT_THAT(hotel.calls(ScanCall), SizeIs(1));
    EXPECT_THAT(paymentsAt("3"), SizeIs(1));
}

TEST_F(Checkout, ALostPostingIsSentAgainOnlyOnFreshFigures)
{
    openRoomPosting("3");
    findGuest("801");
    tap("张伟");
    // Here the posting is lost before the hotel books it, and the read that should clear up the
    // matter fails too.
    hotel.failNext(RoomCall, Failure::DropBeforeWork);
    hotel.failNext(LoadCall, Failure::ServerFault);
    tap("确定");
    screenshot("room-posting-unknown");
    // The figures stay for the waiter to check while the warning stands, but nothing is paid by them: they are read
    // afresh, and a read that fails leaves none that look current.
    EXPECT_EQ(valueOf("应收金额:"), "122.00");
    EXPECT_THAT(answer(), HasText("结账结果未知"));
    answer();
    EXPECT_EQ(valueOf("应收金额:"), "");
    // Without figures this tap posts nothing. The bill has to be read again by the next tap, which
    // posts 122.00 to the guest still chosen.
    tap("确定");
    EXPECT_THAT(answer(), HasText("未读取到账单"));
    EXPECT_THAT(hotel.calls(RoomCall), SizeIs(1));

    tap("确定");
    EXPECT_THAT(paymentsAt("3"), ElementsAre("PUN_ROOM 122.00 张伟[801]"));
}

TEST_F(Checkout, NothingOfTheBillBeforeIsShownOrCharged)
{
    tap("3");
    payByScan(sandbox::WeChatCode);

    tap("6");
    // The read fails for table 6 just after table 3 was paid, so anything left in the figures
    // would belong to the wrong bill.
    hotel.failNext(LoadCall, Failure::BusinessFault);
    scanCode(sandbox::WeChatCode);
    answer();
    EXPECT_THAT(figures(), testing::Each(""));
    tap("确定");
    // The one call is the payment of table 3.
    EXPECT_THAT(hotel.calls(ScanCall), SizeIs(1));
}

TEST_F(Checkout, ADueBelowZeroIsNotSent)
{
    // With 200.00 paid instead of 20.00, the due of table 108 becomes 100 + 10 - 5 - 200 = -95.00.
    hotel.execute("UPDATE pos_account SET credit = 200 WHERE accnt = 'P2103070004'");
    tap("108");
    scanCode(sandbox::WeChatCode);
    tap("确定");

    EXPECT_THAT(answer(), HasText("应收金额有误"));
    EXPECT_EQ(valueOf("应收金额:"), "-95.00");
    EXPECT_THAT(hotel.calls(ScanCall), IsEmpty());
}

TEST_F(Checkout, ABillIsPostedOnceToTheChosenGuestAndTheRoomThatFoundThem)
{
    openRoomPosting("108");
    EXPECT_EQ(valueOf("单  据  号:"), "P2103070004");
    // The leading blank is deliberate input: the search is sent as "1206", while the payment keeps
    // the text as typed, "[ 1206]".
    findGuest(" 1206");
    EXPECT_EQ(rows("周杰").value(0),
              "宾客账户: F1004 宾客姓名: 周杰 VIP 状 态: VIP2 可用额度: 8000.00 PMS付款: 公司账 可否挂账: 是");
    tap("吴敏");
    screenshot("room-posting");
    // The text is changed after the guest was chosen. The posting must still name the search that
    // found the guest, not 801.
    type("请输入查询信息", "801");
    doubleTap("确定");

    EXPECT_EQ(hotel.calls("getFoFkList").at(0).arguments[0], "1206");
    ASSERT_THAT(hotel.calls(RoomCall), SizeIs(1));
    EXPECT_EQ(hotel.calls(RoomCall).at(0).arguments[1][u"masterId"], "F1005");
    EXPECT_EQ(paymentsAt("108").value(0), "PUN_ROOM 85.00 吴敏[ 1206]");

    // A new posting starts with neither the guests nor the search text of the one before.
    openRoomPosting("3");
    EXPECT_FALSE(sees("吴敏"));
    EXPECT_EQ(valueOf("请输入查询信息"), "");
}

TEST_F(Checkout, ARefusedPostingLetsTheWaiterChooseAnotherGuest)
{
    openRoomPosting("3");
    // The word "null" is refused as if the field were empty.
    findGuest("null");
    EXPECT_THAT(answer(), HasText("请输入查询内容"));
    findGuest("80");
    tap("确定");
    EXPECT_THAT(answer(), HasText("请先选择要挂账的宾客"));

    EXPECT_THAT(rows("刘洋").value(1), HasText("可否挂账: 否"));
    tap("刘洋");
    tap("确定");
    EXPECT_THAT(answer(), HasText("该宾客不允许挂账"));
    EXPECT_THAT(paymentsAt("3"), IsEmpty());

    tap("张伟");
    tap("确定");
    // The payment names the text searched for, 80, and not the full room number.
    EXPECT_THAT(paymentsAt("3"), ElementsAre("PUN_ROOM 122.00 张伟[80]"));
}

} // namespace zebo::test
