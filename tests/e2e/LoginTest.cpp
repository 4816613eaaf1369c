/*
 * Plays a waiter who logs in by taps and typed text against a sandbox hotel, whose answers a test
 * can fail, hold back or replace. An attempt asks for the version before loginCenter, downloads
 * the tables with findCompressedCache, fetches the shifts with getCashierData and then lets the
 * waiter choose one, after which the table plan 餐位图 opens. Tests call tryLogIn to look at a stop
 * on that road, and logIn where the login has to reach its end. State kept on the device, such as
 * pos_url, the remembered user and the database file, is prepared or damaged directly, beside the
 * screen.
 */
#include "app/ZeboForMobile.h"
#include "platform/Browser.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "session/UserManager.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/StoreFixture.h"
#include "store/db/LocalDBUtil.h"
#include "support/HttpServer.h"
#include "support/Keychain.h"
#include "ui/toolkit/Image.h"
#include "waiter/Scenario.h"
#include "workflow/login/RememberedLogin.h"

#include <QFile>
#include <QPainter>
#include <QStyle>

namespace zebo::test {
namespace {

// Only a login on a device that the hotel does not know yet stops at the work station form; the
// second login goes straight to the shifts.
TEST(Login, TheFirstOneDescribesTheWorkStationAndTheSecondDownloadsNothing)
{
    Waiter waiter({.isNewDevice = true});
    waiter.screenshot("login");
    waiter.tryLogIn();
    ASSERT_EQ(waiter.screen(), "工作站资料");
    EXPECT_EQ(waiter.valueOf("代码"), "WS12");
    // Gives the last check of this test its meaning: a second login without downloads proves
    // something only if the first one had some.
    EXPECT_THAT(waiter.hotel.calls("findCompressedCache"), Not(IsEmpty()));

    waiter.tap("确   定");
    EXPECT_THAT(waiter.answer(), HasText("必须输入站点描述!"));
    waiter.type("描述", "二楼手持机");
    waiter.type("姓名", "王芳");
    waiter.type("电话", "8021");
    waiter.screenshot("work-station");
    // The fault meets one call only, so the first tap is refused and the second, with the texts
    // still in the form, gets through.
    waiter.hotel.failNext("updateWorkStationDescript", Failure::ServerFault);
    waiter.tap("确   定");
    EXPECT_THAT(waiter.answer(), HasText("站点设置失败"));
    waiter.tap("确   定");
    // last() is the repeat after the fault. The station goes out as 12, without the WS that the
    // form shows, and the third argument is null.
    EXPECT_THAT(waiter.hotel.calls("updateWorkStationDescript").last().arguments.items(),
                ElementsAre("12", "二楼手持机", amf::Value(), "王芳", "8021"));

    ASSERT_EQ(waiter.screen(), "选择班别");
    EXPECT_THAT(waiter.rows(), ElementsAre("早班", "中班", "晚班"));
    waiter.screenshot("shift");
    waiter.tap("晚班");
    EXPECT_EQ(waiter.screen(), "餐位图");
    // getCashier holds the code of the chosen shift, here 3 for 晚班; a login with 中班 gives 2.
    EXPECT_EQ(UserManager::getCashier(), "3");

    waiter.logOut();
    // Forgets the downloads of the first login, so that the count below belongs to the second
    // alone.
    waiter.hotel.clearCalls();
    waiter.tryLogIn();
    EXPECT_EQ(waiter.screen(), "选择班别");
    EXPECT_FALSE(waiter.finger.isChosen("晚班"));
    EXPECT_THAT(waiter.hotel.calls("findCompressedCache"), IsEmpty());
}

TEST(Login, ADeviceWithoutAServerAddressIsToldToSetOne)
{
    Waiter waiter({.beforeStart = [](sandbox::SandboxHotel &) { EncryptedLocalStoreUtil::setItem("pos_url", ""); }});
    // No field is tapped first, so the text can only land in 用户名 if that field has the focus from
    // the start.
    waiter.finger.typeKeys("w01");
    EXPECT_EQ(waiter.valueOf("用户名"), "w01");
    waiter.tryLogIn();
    waiter.screenshot("login-without-address");
    EXPECT_THAT(waiter.answer(), HasText("无法与后台建立通信!\n请设置服务器地址！"));
}

TEST(Login, EachFailureIsToldAndLeavesTheWayOpenForAnotherTry)
{
    Waiter waiter;
    // Nothing is filled in yet, and the hotel code is the first thing asked for.
    waiter.tap("登录");
    EXPECT_THAT(waiter.answer(), HasText("请输入酒店代码！"));
    waiter.tryLogIn("W01", "wrong");
    EXPECT_THAT(waiter.answer(), HasText("登录失败: 用户名或密码错误！"));

    EncryptedLocalStoreUtil::setItem("pos_url", HttpServer::refusingUrl());
    waiter.tryLogIn();
    EXPECT_THAT(waiter.answer(), HasText("无法与后台建立通信!"));
    // Without the real address back in place, each row of the table below would end at the
    // connection and never reach its operation.
    EncryptedLocalStoreUtil::setItem("pos_url", waiter.hotel.address());

    // Back at the login screen, a lost session is told as the failure of the step and offers no reconnect.
    const struct {
        // The same failure reads differently by step: a ServerFault at loginCenter becomes a
        // general 无法访问后台服务, while at loginAppById the server's exception class and text are shown.
        const char *operation;
        Failure failure;
        const char *message;
    } failures[] = {
        {"loginCenter", Failure::ServerFault, "登录失败: 无法访问后台服务"},
        {"loginCenter", Failure::DropBeforeWork, "登录失败: 后台的应答中断或无法识别,请检查网络和服务器地址"},
        {"loginAppById", Failure::Garbage, "登录失败: 后台的应答中断或无法识别,请检查网络和服务器地址"},
        {"loginAppById", Failure::ServerFault, "登录失败: 后台出错: java.lang.IllegalStateException : 服务器内部错误"},
        {"findCompressedCache", Failure::ServerFault, "同步缓存出错"},
        {"findCompressedCache", Failure::SessionLost, "同步缓存出错"},
        {"getCashierData", Failure::ServerFault, "Server.Processing"},
        {"getCashierData", Failure::SessionLost, "获取班别信息失败,请重新登录"},
    };
    // One waiter goes through all rows and only taps 登录 again, so each row also proves that the
    // failure before it left the fields filled and the button usable.
    for (const auto &[operation, failure, message] : failures) {
        waiter.hotel.failNext(operation, failure);
        waiter.tap("登录");
        EXPECT_THAT(waiter.answer(), HasText(message)) << operation;
        EXPECT_EQ(waiter.popUp(), "") << operation;
        EXPECT_EQ(waiter.screen(), "登录") << operation;
    }
    // The calls are not cleared in this test, so this covers every row above, including the two
    // with SessionLost.
    EXPECT_THAT(waiter.hotel.calls("resetSession"), IsEmpty());

    waiter.logIn();
    EXPECT_EQ(waiter.screen(), "餐位图");
}

TEST(Login, WithoutAShiftToChooseTheLoginEndsAtTheLoginScreen)
{
    // A new device reaches the shifts by way of the work station form, which gives this test two
    // roads to the same dead end.
    Waiter waiter({.isNewDevice = true});
    waiter.hotel.execute("DELETE FROM pos_shift");
    waiter.tryLogIn();
    waiter.type("描述", "二楼手持机");
    waiter.tap("确   定");
    waiter.screenshot("no-shift");
    EXPECT_THAT(waiter.answer(), HasText("没有可选的班别,请联系管理员"));
    EXPECT_EQ(waiter.screen(), "登录");

    // The station is described by now, so this attempt meets the missing shifts without the form
    // in between.
    waiter.tap("登录");
    EXPECT_THAT(waiter.answer(), HasText("没有可选的班别,请联系管理员"));
    EXPECT_EQ(waiter.screen(), "登录");
}

TEST(Login, AShiftWithoutABusinessDateLeadsBackToTheLogin)
{
    Waiter waiter;
    // Neither a plain text nor null carries a business date, and both must end the same way.
    for (const amf::Value &reply : {amf::Value(u"OK"_s), amf::Value()}) {
        // Replaces a single answer; the logIn after the loop gets the hotel's own reply again and
        // succeeds.
        waiter.hotel.answerNext("setCashier", reply);
        waiter.tryLogIn();
        waiter.tap("中班");
        if (reply.isNull())
            waiter.screenshot("shift-undated");
        EXPECT_THAT(waiter.answer(), HasText("后台未返回营业日期,请重新登录"));
        EXPECT_EQ(waiter.screen(), "登录");
        EXPECT_TRUE(UserManager::bizDate().isValid()) << "the login's date stays";
    }
    waiter.logIn();
    EXPECT_EQ(waiter.screen(), "餐位图");
}

TEST(Login, ASecondTapStartsNoSecondAttempt)
{
    Waiter waiter;
    // Keeps the first attempt under way, so that the tap on 登录 below falls into the middle of it.
    waiter.hotel.holdNext("loginCenter");
    waiter.tryLogIn();
    waiter.tap("登录");
    // This hold has to be set before the release, which lets the login run on into the downloads;
    // set later, the progress text might already be gone.
    waiter.hotel.holdNext("findCompressedCache", 2);
    waiter.hotel.release();
    waiter.wait();
    // The numbers are matched as digits only, so the test does not depend on how many tables there
    // are.
    EXPECT_THAT(waiter.popUp().toStdString(), testing::MatchesRegex("登录成功...正在同步缓存 [0-9]+/[0-9]+"));
    waiter.screenshot("login-synchronising");

    waiter.hotel.release();
    waiter.wait();
    EXPECT_EQ(waiter.screen(), "选择班别");
    // Counts two operations of the attempt, since a second one would show here even if it broke
    // off before the shifts.
    EXPECT_THAT(waiter.hotel.calls("TestServlet"), SizeIs(1));
    EXPECT_THAT(waiter.hotel.calls("loginAppById"), SizeIs(1));
}

TEST(Login, OpeningTheConnectionSettingGivesAHangingAttemptUp)
{
    Waiter waiter;
    // The attempt hangs at its first question, before any user or password has gone to
    // loginCenter.
    waiter.hotel.holdNext("version");
    waiter.tryLogIn();
    waiter.tap("连接设置");
    // The late answer arrives after the waiter has left for the settings; it must not wake the old
    // attempt.
    waiter.hotel.release();
    waiter.wait();
    EXPECT_THAT(waiter.hotel.calls("loginCenter"), IsEmpty());

    waiter.tap("返回");
    waiter.logIn();
}

TEST(Login, AnotherVersionIsOfferedInItsPlaceButOnlyAsAWebPage)
{
    QStringList opened;
    // Collects the pages instead of opening a real browser.
    Browser::setOpener([&](const QUrl &page) { opened.append(page.toString()); });
    Waiter waiter;
    // The offer appears for both links and answer() accepts it, but only the https page reaches
    // the opener; a file link could otherwise start a program on the device.
    for (const char *link : {"file:///usr/bin/xterm", "https://hotel.example/app"}) {
        waiter.hotel.announceVersion("99.0", link);
        waiter.tryLogIn();
        EXPECT_THAT(waiter.answer(), HasText("发现新版本，是否立即更新"));
    }
    EXPECT_THAT(opened, ElementsAre("https://hotel.example/app"));
    // Offering another version takes the place of the login, which goes no further.
    EXPECT_THAT(waiter.hotel.calls("loginCenter"), IsEmpty());
}

TEST(Login, AMissingOrMalformedConfigurationIsToldAtTheStartAndAtEachTry)
{
    const QString path = Folders::installation() + u"/config.xml"_s;
    // Read before the removal, because the last login needs the shipped content back.
    const QByteArray shipped = Files::read(path);
    // Has to come before the Waiter, whose start is to find the file missing.
    QFile::remove(path);
    Waiter waiter;
    EXPECT_THAT(waiter.answer(), HasText("config.xml"));

    // Present but cut off: neither element is closed, so the file cannot be parsed as XML.
    Files::write(path, "<root><korbContext>");
    waiter.tryLogIn();
    EXPECT_THAT(waiter.answer(), HasText("config.xml"));
    // Without a readable configuration the attempt ends on the device, before the first request.
    EXPECT_THAT(waiter.hotel.calls(), IsEmpty());

    Files::write(path, shipped);
    // Succeeds in the same running program, so the configuration is read again at a try and not
    // just at the start.
    waiter.logIn();
    EXPECT_EQ(waiter.screen(), "餐位图");
}

TEST(Login, ThePasswordOutlastsALogOutOnlyWhenItIsToBeRemembered)
{
    Waiter waiter;
    waiter.logIn();
    waiter.logOut();
    EXPECT_EQ(waiter.valueOf("用户名"), "W01");
    // The log-out kept the name but not the password, as 记住密码 was not chosen.
    waiter.tap("登录");
    EXPECT_THAT(waiter.answer(), HasText("请输入密码！"));

    waiter.tap("记住密码");
    waiter.logIn();
    waiter.logOut();
    // The remembered password has to outlast a long idle time as well; after it a single tap is
    // enough.
    waiter.wait(31min);
    waiter.tap("登录");
    EXPECT_EQ(waiter.screen(), "选择班别");
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_EQ(RememberedLogin::recall({}), "W01");
}

TEST(Login, ADamagedLocalDatabaseIsDownloadedAgainAndToldOnce)
{
    Waiter waiter;
    waiter.logIn();
    // The number of tables in a full download, the measure for the repeated downloads below.
    const qsizetype tables = waiter.hotel.calls("findCompressedCache").size();
    waiter.logOut();
    // A file of tables that the program can no longer read at all, and one whose dishes are gone.
    const std::pair<int, const char *> damages[] = {{1, "8"}, {firstPageOf(u"PosPluAll"_s), "9"}};
    // Each round orders at a table of its own, so the dish of the first round cannot appear among
    // the pending lines of the second.
    for (const auto &[page, table] : damages) {
        damagePage(page);
        waiter.hotel.clearCalls();
        // Stops the login between the downloads and the shifts, where both the message and the
        // progress text can be read.
        waiter.hotel.holdNext("getCashierData");
        waiter.tryLogIn();
        waiter.screenshot("login-damaged-database");
        EXPECT_THAT(waiter.answer(), HasText("本地数据库已损坏,已重新下载"));
        EXPECT_EQ(waiter.popUp(), "同步缓存成功...正在获取班别信息") << "the road goes on";
        waiter.hotel.release();
        waiter.wait();
        EXPECT_EQ(waiter.screen(), "选择班别");
        // All tables are fetched again, not just the damaged one.
        EXPECT_THAT(waiter.hotel.calls("findCompressedCache"), SizeIs(tables));

        waiter.tapEach({"中班", "餐位图"}); // The home screen keeps the tab of the log-out.
        waiter.openTable(table);
        waiter.order({"宫保鸡丁"});
        // The ordered dish proves that the new file is usable, which the count of downloads alone
        // would not.
        EXPECT_THAT(waiter.hotel.billAt(table).pending, ElementsAre(testing::Field(&sandbox::Line::name, "宫保鸡丁")));
        waiter.tap("返回");
        waiter.logOut();
    }

    waiter.hotel.clearCalls();
    waiter.tryLogIn();
    EXPECT_EQ(waiter.screen(), "选择班别");
    EXPECT_EQ(waiter.popUp(), "") << "told once";
    EXPECT_THAT(waiter.hotel.calls("findCompressedCache"), IsEmpty());
}

TEST(Login, ALocalDatabaseDamagedDuringTheShiftIsDownloadedAgainAtTheNextLogin)
{
    Waiter waiter;
    waiter.logIn();
    // The damage comes after the login has finished, so only the screens that read the file can
    // notice it.
    damagePage(firstPageOf(u"PosPluAll"_s));
    // Every use of the file tells the same, in words that a waiter can follow: the dishes that meet the damage, and
    // the rights and options that read other pages of it.
    const auto toldToLogInAgain = AllOf(HasText("本地数据库已损坏,请重新登录以重新下载"),
                                        Not(HasText(EntityManager::DB_PATH())), Not(HasText("malformed")));
    waiter.tapEach({"6", "点菜"});
    waiter.screenshot("menu-damaged-database");
    EXPECT_THAT(waiter.answer(), toldToLogInAgain);
    waiter.tapEach({"返回", "点菜"});
    EXPECT_THAT(waiter.answer(), toldToLogInAgain) << "the second tap";
    EXPECT_EQ(waiter.screen(), "我的点菜");
    waiter.tap("返回");
    waiter.tap("8");
    EXPECT_THAT(waiter.answer(), toldToLogInAgain) << "the options of the form";
    waiter.type("人数:", "2");
    waiter.tap("开   台");
    EXPECT_THAT(waiter.answer(), toldToLogInAgain) << "the right to open a table";
    // Asks the hotel's database, which the damage on the device does not touch.
    EXPECT_THAT(waiter.hotel.query(u"SELECT accnt FROM pos_master WHERE tableno = '8'"_s), IsEmpty())
        << "no bill opened";
    EXPECT_FALSE(QFile::exists(EntityManager::DB_PATH() + u".damaged"_s)) << "the file waits for the next login";

    waiter.tap("返回");
    waiter.logOut();
    waiter.tryLogIn();
    EXPECT_THAT(waiter.answer(), HasText("本地数据库已损坏,已重新下载"));
    waiter.tapEach({"中班", "餐位图", "6", "点菜"});
    waiter.pick("宫保鸡丁");
    EXPECT_EQ(waiter.popUp(), "");
    waiter.tapEach({"选好了", "返回"});
    // The table that was refused above opens now, with its two guests.
    waiter.openTable("8");
    EXPECT_EQ(waiter.hotel.billAt("8").guests, "2");
}

TEST(Login, ADamagedLocalDatabaseThatCannotBeSetAsideIsToldAtEachLogin)
{
    Waiter waiter;
    waiter.logIn();
    waiter.logOut();
    damagePage(1);
    // Stands in for a file that can be neither moved nor removed, and applies to all later logins
    // until it is replaced.
    LocalDBUtil::setMoveOrRemove([](const QString &, const QString &) { return false; });
    // The second attempt shows that the damage is not forgotten once it has been told.
    for (int attempt = 0; attempt < 2; ++attempt) {
        waiter.tryLogIn();
        waiter.screenshot("login-database-stays");
        EXPECT_THAT(waiter.answer(), HasText(LocalDBUtil::CannotSetAsideMessage));
        EXPECT_THAT(waiter.answer(), HasText("同步缓存出错"));
        EXPECT_EQ(waiter.screen(), "登录");
    }

    // Brings the ordinary handling back, so the next login can set the file aside and download
    // anew.
    LocalDBUtil::setMoveOrRemove({});
    waiter.tryLogIn();
    EXPECT_THAT(waiter.answer(), HasText("本地数据库已损坏,已重新下载"));
    waiter.wait();
    EXPECT_EQ(waiter.screen(), "选择班别");
}

/// The device as a login with "记住密码" leaves it.
const Workplace Remembered{.beforeStart = [](sandbox::SandboxHotel &) {
    // Stored beside the user, because a login without a hotel code is refused before anything
    // else.
    EncryptedLocalStoreUtil::setItem("hotelOrGroupCode", "demo");
    RememberedLogin::remember("w02", "1234");
}};

TEST(Login, ARememberedUserOnlyTaps)
{
    // Must exist before the Waiter, whose beforeStart stores the password; without it only the
    // name is kept, as the next test shows.
    const Keychain keychain;
    Waiter waiter(Remembered);
    storedSecret("password");
    EXPECT_TRUE(waiter.finger.isChosen("记住密码"));
    waiter.screenshot("login-remembered");

    // Switches the remembering off. The stored password still serves this login and is gone after
    // it.
    waiter.tap("记住密码");
    waiter.tap("登录");
    EXPECT_EQ(waiter.screen(), "选择班别");
    EXPECT_EQ(UserManager::getUserCode(), "W02");
    EXPECT_EQ(storedSecret("password"), Text());
}

TEST(Login, WithoutAKeychainOnlyTheNameIsRemembered)
{
    Waiter waiter(Remembered);
    storedSecret("password");
    EXPECT_EQ(waiter.valueOf("用户名"), "w02");
    waiter.tap("登录");
    EXPECT_THAT(waiter.answer(), HasText("请输入密码！"));

    waiter.type("密码", "1234");
    waiter.tap("登录");
    EXPECT_EQ(waiter.screen(), "选择班别");
}

/// A hotel's own pictures are decoded apart from the screen, and converted there for drawing.
TEST(Login, AHotelsOwnPicturesShowAsTheyAreDrawn)
{
    const QColor green(0, 160, 0);
    const QColor red(200, 0, 0);
    const auto storeHotelsPictures = [&](sandbox::SandboxHotel &) {
        // A background that shows through the clear left half of the welcome picture.
        QImage background(64, 96, QImage::Format_ARGB32);
        background.fill(green);
        QImage welcome(80, 48, QImage::Format_ARGB32);
        welcome.fill(Qt::transparent);
        QPainter(&welcome).fillRect(40, 0, 40, 48, red);
        QDir().mkpath(Folders::storage() + u"/assets"_s);
        // A failing ASSERT leaves only this lambda, not the test around it.
        ASSERT_TRUE(background.save(Folders::storage() + u"/assets/loginviewbg.png"_s));
        ASSERT_TRUE(welcome.save(Folders::storage() + u"/assets/welcome.png"_s));
    };
    Waiter waiter({.beforeStart = storeHotelsPictures});
    // Pictures are no QObject classes of their own, so they are told apart from other widgets by their type.
    const QSize drawn(40, 24);
    // The 80 x 48 picture is shown at half its size, so a size hint of 40 x 24 finds it.
    const Image *welcome = nullptr;
    for (const QWidget *widget : waiter.app->findChildren<QWidget *>()) {
        if (const auto *picture = dynamic_cast<const Image *>(widget); picture && picture->sizeHint() == drawn)
            welcome = picture;
    }
    // The lines below dereference the pointer, so the test has to stop here if no picture was
    // found.
    ASSERT_NE(welcome, nullptr);
    // Grabs the whole window and not the picture alone, since the green behind its clear half
    // belongs to the background.
    const QImage shown = waiter.app->grab().toImage();
    const QRect place(welcome->mapTo(waiter.app.get(), QPoint()), welcome->size());
    // The widget may be larger than the picture, which lies centred in it; this is the part that
    // is really painted.
    const QRect area = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, drawn, place);
    // Of the 40 columns, 0 to 19 are clear and 20 to 39 red. The samples lie at columns 5 and 34,
    // well away from the seam and the edges.
    EXPECT_EQ(shown.pixelColor(area.left() + 5, area.center().y()), green);
    EXPECT_EQ(shown.pixelColor(area.right() - 5, area.center().y()), red);
}

} // namespace
} // namespace zebo::test
