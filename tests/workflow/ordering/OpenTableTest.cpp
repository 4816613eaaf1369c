#include "workflow/ordering/OpenTable.h"

#include "base/Error.h"
#include "record/RpcClassAliasUtil.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/Service.h"
#include "support/HttpServer.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

TEST(StatisticsCode, ABillThatTheServerCannotFindIsToldAndTheRoadGoesOn)
{
    RpcClassAliasUtil::init();
    Service::session_invalid = false;
    HttpServer server;
    RemoteConn::endpoint = server.url(u"/pos/messagebroker/amf"_s);
    QStringList asked;
    server.handler = [&](const HttpExchange &exchange) {
        asked << exchange.call().message.operation;
        exchange.replyResult(amf::Value()); // no such bill
    };
    QStringList shown;
    setUncaughtErrorHandler([&](const QString &message) { shown << message; });

    bool isDone = false;
    saveStatisticsCode("P2103070001", "T2", [&] { isDone = true; });
    ASSERT_TRUE(waitUntil([&] { return isDone; }));
    EXPECT_THAT(shown, testing::ElementsAre("没找到该主单信息,统计码未保存"));
    EXPECT_THAT(asked, testing::ElementsAre("getPosMaterByAccnt")) << "nothing is written without a head";
}

} // namespace
} // namespace zebo::test
