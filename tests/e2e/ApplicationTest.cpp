#include "platform/Browser.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "remote/facade/PosTableFacade.h"
#include "session/UserManager.h"
#include "support/HttpServer.h"
#include "waiter/Scenario.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace zebo::test {
namespace {

const QString ReconnectOffer = u"Session失效，请重新发起连接"_s;

/// Counts the timer events that reach the objects of the event thread, Qt's own included: each one would wake an idle
/// device.
class TimerEvents final : public QObject {
public:
    /// Lets the event loop run for a moment of real time, and counts what arrives meanwhile. Nothing of the program
    /// waits on this: its own pauses go by the test's clock, which stands still.
    static int ofAMoment()
    {
        TimerEvents counter;
        QEventLoop loop;
        QObject::connect(&counter.m_end, &QTimer::timeout, &loop, &QEventLoop::quit);
        counter.m_end.start(Moment);
        loop.exec();
        return counter.m_count;
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && receiver != &m_end)
            ++m_count;
        return false;
    }

private:
    /// A blinking caret, the slowest of Qt's usual ticks, turns every half second.
    static constexpr milliseconds Moment = 600ms;

    TimerEvents()
    {
        m_end.setSingleShot(true);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }

    QTimer m_end;
    int m_count = 0;
};

TEST(Application, DoesNothingWhileIdle)
{
    Waiter waiter;
    EXPECT_EQ(waiter.clock.nextDue(), std::nullopt);
    EXPECT_EQ(TimerEvents::ofAMoment(), 0) << "at the login screen";
    waiter.logIn();
    ASSERT_EQ(waiter.screen(), "餐位图");
    EXPECT_EQ(waiter.clock.nextDue(), std::nullopt);
    EXPECT_EQ(TimerEvents::ofAMoment(), 0) << "at the table map";
}

TEST(Application, ALostSessionIsRebuiltWhereTheWaiterStands)
{
    Waiter waiter;
    waiter.logIn();
    waiter.hotel.expireSessions();
    waiter.pullDown();
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_EQ(waiter.popUp(), "");

    // Half an hour without a reply counts as a loss too.
    waiter.wait(31min);
    waiter.pullDown();
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_THAT(waiter.hotel.calls("resetSession"), SizeIs(2));
    EXPECT_THAT(waiter.hotel.calls("loginAppById"), SizeIs(1));

    waiter.openTable("8", "4");
    EXPECT_EQ(waiter.hotel.billAt("8").guests, "4");
}

/// Whether the hotel keeps the login on the client identity, or on the HTTP session.
using DuplicateSession = testing::TestWithParam<bool>;

TEST_P(DuplicateSession, IsRebuiltWhereTheWaiterStandsAndTheNextLoginWorks)
{
    Waiter waiter({.loginOnClient = GetParam()});
    waiter.logIn();
    waiter.hotel.startNewSessionNext();
    waiter.pullDown();
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_THAT(waiter.hotel.calls(sandbox::PingCall), SizeIs(2));
    waiter.openTable("8", "4");
    EXPECT_EQ(waiter.hotel.billAt("8").guests, "4");

    waiter.tap("返回");
    waiter.logOut();
    waiter.logIn();
    waiter.tap("餐位图");
    waiter.openTable("9");
    EXPECT_EQ(waiter.hotel.billAt("9").state, "I");
}

INSTANTIATE_TEST_SUITE_P(, DuplicateSession, testing::Bool(),
                         [](const auto &info) { return info.param ? "LoginOnClient" : "LoginOnSession"; });

TEST(Application, AfterAFailedReconnectTheNextCallIsNotSentAndOffersItOnceMore)
{
    Waiter waiter;
    waiter.logIn();
    waiter.hotel.expireSessions();
    waiter.hotel.failNext("resetSession", Failure::ServerFault);
    waiter.pullDown();
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_THAT(waiter.answer(), HasText("Server.Processing"));

    // The outlet chooser asks for the outlets and the table types at once: one offer answers both.
    waiter.hotel.clearCalls();
    waiter.hotel.failNext("resetSession", Failure::ServerFault);
    waiter.tap("营业点");
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_THAT(waiter.answer(), HasText("Server.Processing"));
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_THAT(waiter.hotel.calls("getPosPccode"), IsEmpty());
    EXPECT_THAT(waiter.hotel.calls("getTableType"), IsEmpty());

    waiter.tap("返回");
    waiter.pullDown();
    EXPECT_THAT(waiter.hotel.calls("getTableMap"), IsEmpty());
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_THAT(waiter.hotel.calls("resetSession"), SizeIs(2));
    waiter.openTable("8", "4");
    EXPECT_EQ(waiter.hotel.billAt("8").guests, "4");
}

TEST(Application, AResetUnderWayAnswersForTheCallsWithheldMeanwhile)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("3");
    ASSERT_EQ(waiter.screen(), "我的点菜");
    // The order asks the server twice after a pull, 100 and 300 ms later. Here the first learns of the loss.
    waiter.hotel.expireSessions();
    waiter.hotel.failNext("resetSession", Failure::ServerFault);
    waiter.pullDown();
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_THAT(waiter.answer(), HasText("Server.Processing"));
    ASSERT_EQ(waiter.popUp(), "");

    // Now the first is withheld and offers the reconnect, and the second comes while the reset is on its way.
    waiter.hotel.holdNext("resetSession");
    waiter.finger.pullDown();
    waiter.clock.advance(100ms);
    waiter.finger.tap("确定");
    waiter.awaitReplies();
    waiter.clock.advance(200ms);
    waiter.hotel.release();
    waiter.wait();
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_THAT(waiter.hotel.calls("resetSession"), SizeIs(2));
}

/// How the reset fails: with an error of the server, or with a lost session of its own.
using FailedReconnectAtTheShiftChooser = testing::TestWithParam<Failure>;

TEST_P(FailedReconnectAtTheShiftChooser, LeadsBackToTheLoginWithNoOfferThatItCouldNotAnswer)
{
    Waiter waiter;
    waiter.tryLogIn();
    waiter.hotel.expireSessions();
    waiter.hotel.failNext("resetSession", GetParam());
    waiter.tap("中班");
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_THAT(waiter.answer(), HasText("Server.Processing"));
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_EQ(waiter.screen(), "登录");

    waiter.logIn();
    EXPECT_EQ(waiter.screen(), "餐位图");
}

INSTANTIATE_TEST_SUITE_P(, FailedReconnectAtTheShiftChooser,
                         testing::Values(Failure::ServerFault, Failure::SessionLost),
                         [](const testing::TestParamInfo<Failure> &info) {
                             return info.param == Failure::ServerFault ? "ServerFault" : "SessionLost";
                         });

/// Whether the hotel keeps the login on the client identity, or on the HTTP session.
using LostAtTheShiftChooser = testing::TestWithParam<bool>;

TEST_P(LostAtTheShiftChooser, IsRebuiltWithoutAShiftAndOneTapGoesOn)
{
    Waiter waiter({.loginOnClient = GetParam()});
    waiter.tryLogIn();
    waiter.hotel.expireSessions();
    waiter.tap("中班");
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_THAT(waiter.hotel.calls("resetSession"), SizeIs(1));
    EXPECT_THAT(waiter.hotel.calls("setCashier"), SizeIs(1)) << "only the choice that found the session lost";
    EXPECT_FALSE(waiter.finger.isChosen("中班"));

    waiter.tap("中班");
    EXPECT_EQ(waiter.screen(), "餐位图");
    EXPECT_EQ(UserManager::getCashier(), "2");
    waiter.openTable("8", "4");
    EXPECT_EQ(waiter.hotel.billAt("8").guests, "4");
}

INSTANTIATE_TEST_SUITE_P(, LostAtTheShiftChooser, testing::Bool(),
                         [](const auto &info) { return info.param ? "LoginOnClient" : "LoginOnSession"; });

TEST(Application, ALossAtTheWorkStationFormIsRebuiltAndTheFormGoesOn)
{
    Waiter waiter({.isNewDevice = true});
    waiter.tryLogIn();
    waiter.type("描述", "二楼手持机");
    waiter.hotel.expireSessions();
    waiter.tap("确   定");
    EXPECT_THAT(waiter.answer(), HasText("站点设置失败"));
    EXPECT_THAT(waiter.answer(), HasText(ReconnectOffer));
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_THAT(waiter.hotel.calls("setCashier"), IsEmpty());

    waiter.tap("确   定");
    ASSERT_EQ(waiter.screen(), "选择班别");
    waiter.tap("中班");
    EXPECT_EQ(waiter.screen(), "餐位图");
}

TEST(Application, AfterALogOutALostSessionIsLeftToTheNextLogin)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("更多");
    waiter.finger.tap("退出系统");
    // A reply that comes in during the log-out, as one under way may, and finds the session gone.
    waiter.hotel.expireSessions();
    PosTableFacade::getCashierData({}, [](const std::optional<FaultEvent> &) {});
    waiter.wait();
    ASSERT_EQ(waiter.screen(), "登录");
    EXPECT_EQ(waiter.popUp(), "") << "the waiter left at the tap, and no offer could be answered for the next";

    // A call that the closed gate withholds, with nobody to tell, offers the reconnect elsewhere.
    PosTableFacade::getCashierData();
    waiter.wait();
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_THAT(waiter.hotel.calls("resetSession"), IsEmpty());

    waiter.logIn();
    waiter.tap("餐位图");
    waiter.openTable("8", "4");
    EXPECT_EQ(waiter.hotel.billAt("8").guests, "4");
}

TEST(Application, AChangedBusinessDateIsNoticedOnceAndTakenAtTheNextLogin)
{
    Waiter waiter;
    waiter.logIn();
    const QDate nextDay = waiter.hotel.businessDate().addDays(1);
    waiter.hotel.setBusinessDate(nextDay);

    waiter.receiveLink("3"); // The order is loaded by two calls.
    waiter.wait();
    EXPECT_THAT(waiter.answer(), HasText("餐饮营业日期发生变化，请重新登入!"));
    EXPECT_EQ(waiter.popUp(), "");
    waiter.tap("返回");
    EXPECT_THAT(waiter.answer(), HasText("餐饮营业日期发生变化"));

    waiter.logOut();
    waiter.logIn();
    EXPECT_EQ(UserManager::bizDate().date(), nextDay);
}

TEST(Application, ALinkOpensItsTableOnlyWhileAUserIsLoggedIn)
{
    Waiter waiter;
    const auto followLink = [&](const QString &table) {
        waiter.receiveLink(table);
        waiter.wait();
        return waiter.screen();
    };
    EXPECT_EQ(followLink("3"), "登录");

    waiter.logIn();
    EXPECT_EQ(followLink("3"), "我的点菜");
    EXPECT_THAT(waiter.rows(), Contains(HasText("宫保鸡丁")));
    EXPECT_EQ(followLink("6"), "我的点菜");
    EXPECT_THAT(waiter.rows(), Contains(HasText("西湖醋鱼")));

    waiter.tap("返回");
    waiter.logOut();
    EXPECT_EQ(followLink("3"), "登录");
}

TEST(Application, AnUpdateIsOfferedOverTheLoginScreen)
{
    QStringList opened;
    Browser::setOpener([&](const QUrl &page) { opened.append(page.toString()); });
    HttpServer service;
    service.handler = [](const HttpExchange &request) {
        request.reply(R"({"appVersion": "99.0", "profileVersion": "2021", "navigateURL": "https://maker.example/"})");
    };
    const QString descriptor = Folders::installation() + u"/application.xml"_s;
    Files::write(descriptor,
                 Files::read(descriptor).replace("<updateService>", "<updateService>" + service.url().toUtf8()));

    Waiter waiter;
    waiter.screenshot("update-notice");
    EXPECT_THAT(waiter.answer(), HasText("更新版本:99.0"));
    EXPECT_THAT(opened, ElementsAre("https://maker.example/"));
}

TEST(Program, AnswersHelpAndVersionWithoutADisplayAndLeavesTheStorageToItsFirstStart)
{
    const auto run = [](const QString &argument) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "none");
        process.setProcessEnvironment(environment);
        process.start(programPath("zeboformobile"), {argument});
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    EXPECT_THAT(run("--help"), HasText("[link]"));
    EXPECT_THAT(run("--version"), HasText("zeboformobile "));

    QProcess first;
    first.start(programPath("zeboformobile"), QStringList());
    ASSERT_TRUE(waitUntil([] { return QFile::exists(Folders::storage() + u"/running.lock"_s); }));
    run("zebo://accnt=A1&tableNo=8&pcCode=01");
    EXPECT_FALSE(first.waitForFinished(0));
    first.kill();
    first.waitForFinished();
}

} // namespace
} // namespace zebo::test
