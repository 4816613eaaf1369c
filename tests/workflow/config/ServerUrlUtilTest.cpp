/*
 * Measures server addresses against a local HTTP server, under a clock that the tests move by
 * hand. The time put on the clock between taking a request and replying to it is the duration that
 * the speed is computed from, so the expected numbers are exact. Single speed tests come first,
 * then a saved list that is measured, ordered and selected from.
 */
#include "workflow/config/ServerUrlUtil.h"

#include "remote/service/RemoteConn.h"
#include "support/HttpServer.h"
#include "support/Test.h"
#include "workflow/config/LoadConfig.h"

namespace zebo::test {
namespace {

using namespace testing;

TEST(ServerUrlUtil, TheSpeedIsCharactersOverTimeRoundedUp)
{
    ManualClock clock;
    HttpServer server;
    // Speed counts units of 1024 characters per second, rounded up: 2048 in 500 ms is 2 / 0.5 = 4,
    // and 100 in 3 s is about 0.03, so 1. 餐 takes three bytes in UTF-8, so counting bytes would
    // give 12. Zero elapsed time gives what 1 ms would, 1000, and an empty page gives 0.
    const std::tuple<QString, milliseconds, int> cases[] = {
        {QString(2048, u'餐'), 500ms, 4}, {QString(100, u'x'), 3s, 1}, {QString(1024, u'x'), 0ms, 1000}, {{}, 10ms, 0}};
    for (const auto &[page, time, expected] : cases) {
        int speed = -1;
        ServerUrlUtil::testConnetion(server.url(), [&](int measured) { speed = measured; });
        const HttpExchange &request = server.next();
        EXPECT_EQ(request.method + ' ' + request.target, "GET /pos/TestServlet");
        clock.advance(time);
        request.reply(page.toUtf8());
        ASSERT_TRUE(waitForQuietNetwork());
        EXPECT_EQ(speed, expected);
    }
}

TEST(ServerUrlUtil, EachContextHasASpeedTestOfItsOwnAndAFailureIsNoSpeed)
{
    ManualClock clock;
    HttpServer server;
    int speed = -1;
    ServerUrlUtil::testConnetion2(server.url(), [&](int measured) { speed = measured; });
    const HttpExchange &request = server.next();
    EXPECT_EQ(request.method + ' ' + request.target, "GET /varnel/TestServlet");
    clock.advance(1s);
    request.reply(QByteArray(2048, 'x'));
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(speed, 2);

    // The variable still holds 2, so a 0 proves that the callback also runs when the connection is
    // refused.
    ServerUrlUtil::testConnetion2(HttpServer::refusingUrl(), [&](int measured) { speed = measured; });
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(speed, 0);
}

TEST(ServerUrlUtil, MeasuresWithGrowingPagesAndKeepsTheFastestAddressSelected)
{
    ManualClock clock;
    HttpServer server;
    LoadConfig::load();
    const auto serve = [&](const char *folder, int kilobytes, milliseconds time, int status = 200) {
        const HttpExchange &request = server.next();
        EXPECT_EQ(request.target, folder + "/pos/TestServlet?size="_ba + QByteArray::number(kilobytes));
        clock.advance(time);
        request.reply(QByteArray(kilobytes * 1024, 'x'), status);
    };
    ServerUrlUtil list(u"it's"_s);
    bool isSaved = false;
    // The stray space and the closing slash must not reach the requests: both addresses are asked
    // for as folder + "/pos/...".
    list.saveUrls(
        {{.url = server.url("/stalls "), .isSys = true}, {.url = server.url("/fast/")}, {.url = server.url("/fails")}},
        [&] { isSaved = true; });
    serve("/stalls", 1, 125ms);
    // 10 KB in 4 s would be a speed of 3, but the list keeps the 8 of the first page (1 KB in
    // 0.125 s) and asks this address for no larger page.
    serve("/stalls", 10, 4s);
    serve("/fast", 1, 10ms);
    serve("/fast", 10, 10ms);
    // 100 KB in 1 s is 100, which replaces the 1000 of the page before it.
    serve("/fast", 100, 1s);
    serve("/fails", 1, 1ms);
    serve("/fails", 10, 1ms, 500);
    ASSERT_TRUE(waitUntil([&] { return isSaved; }));

    const auto withSpeed = [](int speed) { return Field(&ServerUrlUtil::UrlItem::speed, speed); };
    EXPECT_THAT(list.getAllUrlItems(), Optional(ElementsAre(withSpeed(100), withSpeed(8), withSpeed(0))));
    EXPECT_EQ(RemoteConn::endpoint, server.url("/fast/pos/messagebroker/amf"));
    EXPECT_FALSE(ServerUrlUtil().getAllUrlItems());

    // Deleting the selected address hands the selection to the next fastest. Once the system
    // address is gone too, only the failed one is left, and a speed of 0 is not offered as fast.
    list.deleteUrl(list.getSelectedUrl().value());
    EXPECT_EQ(RemoteConn::url, server.url("/stalls/"));
    list.deleteSysUrl();
    EXPECT_THAT(list.getAllUrlItems(), Optional(ElementsAre(withSpeed(0))));
    EXPECT_FALSE(list.getFastUrl());
}

} // namespace
} // namespace zebo::test
