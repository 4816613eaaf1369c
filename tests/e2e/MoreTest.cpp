/*
 * Visits the screens behind 更多, which are the user centre, menu update, print setting, version and
 * network test, and also the connection setting of the login screen. Each test compares the screen
 * with the calls that reached the hotel or with what the device keeps in its store and session.
 * Several tests log out and in again, because a log-out leaves the session's data standing and the
 * next login replaces it. For the menu update too, the work is done at the next login and not at
 * the tap.
 */
#include "platform/AppDescriptor.h"
#include "record/entity/CodeCache.h"
#include "remote/service/Service.h"
#include "session/UUIDUtil.h"
#include "session/UserManager.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/dao/BaseDaoImpl.h"
#include "support/HttpServer.h"
#include "waiter/Scenario.h"

namespace zebo::test {
namespace {

// The first three values tell who is logged in and where, the other five the takings of the shift;
// the tests rely on this order.
QStringList userCentre(Waiter &waiter)
{
    return waiter.valuesOf({"站点", "工号", "班别", "开单", "已结", "未结", "消费", "付款"});
}

TEST(UserCentre, ShowsTheTakingsOfWhoeverIsLoggedInAndNeverThoseOfTheLoginBefore)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tap("更多");
    waiter.screenshot("more");
    waiter.tap("个人中心");
    waiter.screenshot("user-centre");
    EXPECT_LE(waiter.finger.rectOf("付款").bottom(), waiter.finger.rectOf("更多").top()) << "it scrolls into view";
    EXPECT_THAT(userCentre(waiter), ElementsAre("WS12", "W01", "中班", "2", "2", "0", "230.50", "230.5"));

    // Added as binary fractions, 0.1 + 0.2 gives 0.30000000000000004, so showing 0.3 takes decimal
    // addition or rounding.
    waiter.hotel.execute("UPDATE pos_account SET credit = iif(paycode = 'PUN_WEIXIN', 0.1, 0.2)");
    // Entering the screen again fetches the report again; the changed payments would not show
    // otherwise.
    waiter.tapEach({"返回", "个人中心"});
    EXPECT_EQ(waiter.valueOf("付款"), "0.3");

    waiter.tap("返回");
    waiter.logOut();
    waiter.logIn("W03", "1234", "晚班");
    // With the report failing for W03, figures left over from W01 would have nothing to cover
    // them.
    waiter.hotel.failNext("getShiftCloseList", Failure::BusinessFault);
    waiter.tap("个人中心");
    EXPECT_THAT(waiter.answer(), HasText(sandbox::BusinessFaultText));
    EXPECT_THAT(userCentre(waiter), ElementsAre("WS12", "W03", "晚班", "", "", "", "", ""));
}

TEST(UserCentre, AsksAVarnelServerForNoReport)
{
    Waiter waiter(Varnel);
    waiter.logIn();
    waiter.tapEach({"更多", "个人中心"});
    EXPECT_THAT(waiter.answer(), HasText("不支持此功能!"));
    EXPECT_THAT(userCentre(waiter), ElementsAre("WS12", "W01", "中班", "", "", "", "", ""));
    // The refusal comes from the device itself, without a request to the server.
    EXPECT_THAT(waiter.hotel.calls("getShiftCloseList"), IsEmpty());
}

TEST(More, TheMenuUpdateDownloadsEverythingOnceAtTheNextWholeLogin)
{
    Waiter waiter;
    waiter.logIn();
    // Size of a full download, against which the rebuild is measured further down.
    const qsizetype downloads = waiter.hotel.calls("findCompressedCache").size();
    waiter.hotel.clearCalls();

    waiter.tapEach({"更多", "菜谱更新"});
    EXPECT_THAT(waiter.answer(), HasText("更新成功,请重新登录！"));
    waiter.doubleTap("退出系统", 500ms);
    EXPECT_EQ(waiter.screen(), "登录");
    // Neither the menu update nor the log-out talks to the hotel; the update only takes effect at
    // the next login.
    EXPECT_THAT(waiter.hotel.calls(), IsEmpty());

    // Broken off at the third table, the rebuild keeps the versions of the two that it stored, and nothing older.
    waiter.hotel.failNext("findCompressedCache", Failure::ServerFault, 3);
    waiter.tryLogIn();
    EXPECT_THAT(waiter.answer(), HasText("同步缓存出错"));
    QStringList downloaded, versions;
    // The first two calls are the completed ones. Their second argument names the table, under the
    // same name that CodeCache stores with its version.
    for (const sandbox::Call &call : waiter.hotel.calls("findCompressedCache").mid(0, 2))
        downloaded.append(call.arguments[1].toText().orEmpty());
    for (const Ref<CodeCache> &version : orEmpty(BaseDaoImpl().findAll<CodeCache>()))
        versions.append(version->entityName().orEmpty());
    // value() gives an empty text for a missing entry, so too few downloads fail the comparison
    // instead of reading past the list.
    EXPECT_THAT(versions, UnorderedElementsAre(downloaded.value(0), downloaded.value(1)));

    waiter.hotel.clearCalls();
    waiter.logIn();
    // The rebuild starts over with all tables, including the two that were stored before the
    // break.
    EXPECT_THAT(waiter.hotel.calls("findCompressedCache"), AllOf(Not(IsEmpty()), SizeIs(downloads)));
    waiter.logOut();
    waiter.hotel.clearCalls();
    waiter.logIn();
    EXPECT_THAT(waiter.hotel.calls("findCompressedCache"), IsEmpty());
}

TEST(More, ALogOutKeepsTheSessionUntilTheNextLogin)
{
    Waiter waiter;
    waiter.logIn();
    const QDateTime businessDate = UserManager::bizDate();
    const Ref<UserDto> session = Service::userDto;

    waiter.logOut();
    EXPECT_EQ(UserManager::getUserCode(), "W01");
    // 中班, the shift that logIn takes when none is named.
    EXPECT_EQ(UserManager::getCashier(), "2");
    EXPECT_EQ(UserManager::bizDate(), businessDate);
    EXPECT_EQ(Service::userDto, session);
    EXPECT_FALSE(Service::session_invalid) << "the gate stays open";
}

TEST(More, StoresThePrintAddressOnlyWhenConfirmedAndShowsTheVersion)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tapEach({"更多", "打印设置"});
    waiter.screenshot("print-setting");
    EXPECT_EQ(waiter.valueOf("地址"), waiter.hotel.printAddress());

    // The leading blank is there on purpose: the address is stored exactly as typed, as the last
    // comparison shows.
    waiter.type("地址", " 10.0.0.7:9100");
    // Leaving with 返回 must drop the typed address.
    waiter.tapEach({"返回", "打印设置"});
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem("fserver_print"), "");
    waiter.tap("确   定");
    EXPECT_THAT(waiter.answer(), HasText("设置成功！"));
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem("fserver_print"), " 10.0.0.7:9100");

    waiter.tapEach({"返回", "版本信息"});
    waiter.screenshot("version");
    EXPECT_TRUE(waiter.sees("Quorvia系统:版本" + AppDescriptor::read().versionLabel));
    EXPECT_TRUE(waiter.sees(UUIDUtil::getUUID()));
}

TEST(NetworkTest, PassesWhenEitherContextAnswersAndKeepsTheSetting)
{
    Waiter waiter;
    waiter.logIn();
    waiter.tapEach({"更多", "网络测试", "测 试"});
    waiter.screenshot("network-test");
    EXPECT_EQ(waiter.valueOf("状态"), "通畅");

    // Typed for this test only; after leaving and coming back, the field shows the address in use
    // again.
    waiter.type("地址", HttpServer::refusingUrl());
    waiter.tap("测 试");
    EXPECT_EQ(waiter.valueOf("状态"), "不通畅");

    waiter.tapEach({"返回", "网络测试"});
    EXPECT_EQ(waiter.valueOf("地址"), waiter.hotel.address());
    EXPECT_EQ(waiter.valueOf("状态"), "");
    // The server now answers under the other context only, and the same address still has to pass.
    waiter.hotel.setContext("varnel");
    waiter.tap("测 试");
    EXPECT_EQ(waiter.valueOf("状态"), "通畅");
}

TEST(ServerAddress, IsTriedAndSetFromTheLoginScreenOfANewDevice)
{
    Waiter waiter(
        {.context = "varnel", .beforeStart = [](auto &) { EncryptedLocalStoreUtil::setItem("pos_url", ""); }});
    waiter.tap("连接设置");
    EXPECT_EQ(waiter.valueOf("地址"), "127.0.0.1");
    // A server that refuses, a scheme other than http and a text that is no address must all lead
    // to the same message.
    for (const QString &address : {HttpServer::refusingUrl(), u"file:///etc"_s, u"no address"_s}) {
        waiter.type("地址", address);
        waiter.tap("测  速");
        EXPECT_THAT(waiter.awaitAlert(), HasText("地址无效,无法连接到网络！"));
    }
    waiter.tapEach({"返回", "连接设置"});
    EXPECT_EQ(waiter.valueOf("地址"), "127.0.0.1");

    // Typed without its last character, the address must still pass the test and serve the login
    // below.
    waiter.type("地址", waiter.hotel.address().chopped(1));
    waiter.screenshot("server-address");
    // The second tap falls into the running test and must not bring a second result.
    waiter.doubleTap("测  速");
    waiter.screenshot("speed-test");
    EXPECT_THAT(waiter.answer(), HasText("地址有效,当前速度为:"));
    EXPECT_EQ(waiter.popUp(), "");

    // Only this confirmation makes the address the one that the login uses.
    waiter.tap("确  定");
    waiter.logIn();
    EXPECT_EQ(waiter.screen(), "餐位图");
}

} // namespace
} // namespace zebo::test
