/*
 * Follows the road from opening a table to handing over its bill, against a loopback server. The
 * first test saves a statistics code for a bill that does not exist. The others use a fixture that
 * writes server calls and the road's own callbacks into one list, so that a single comparison
 * checks both what happened and in which order. They cover a new bill, a refused opening and a
 * table found already open after a lost reply.
 */
#include "workflow/ordering/OpenTable.h"

#include "base/Error.h"
#include "record/RpcClassAliasUtil.h"
#include "record/entity/PosMaster.h"
#include "remote/ServerFixture.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/Service.h"
#include "support/HttpServer.h"
#include "support/Test.h"
#include "workflow/ordering/BillHead.h"

#include <algorithm>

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
    // The message comes through the handler for uncaught errors, while the callback of the save
    // still runs; the test needs both.
    setUncaughtErrorHandler([&](const QString &message) { shown << message; });

    bool isDone = false;
    saveStatisticsCode("P2103070001", "T2", [&] { isDone = true; });
    ASSERT_TRUE(waitUntil([&] { return isDone; }));
    EXPECT_THAT(shown, testing::ElementsAre("没找到该主单信息,统计码未保存"));
    EXPECT_THAT(asked, testing::ElementsAre("getPosMaterByAccnt")) << "nothing is written without a head";
}

const QString Warning = u"该桌已经开台,请核对主单"_s;
const QString JoinQuestion = u"8桌已经开台,是否将临时点菜加入该桌的主单?"_s;

/// The road to table 8 of outlet 100 against a loopback server, which answers an opening with `opening`, and which
/// knows table 8 as in use with bill P09 should the table map be asked. `steps` has the calls that reached it and all
/// that the road told the screen, in order.
class OpeningRoadTest : public ServerFixture {
protected:
    OpeningRoadTest()
    {
        logIn();
        server.handler = [this](const HttpExchange &exchange) {
            const QString operation = exchange.call().message.operation;
            // Noted before the answer goes out, so a call always stands ahead of the steps that
            // its reply sets off.
            steps << operation;
            if (operation == u"savePosMaster")
                return opening(exchange);
            // An empty head is still a head, so saving a statistics code goes on to updateCode,
            // unlike with the null answer in the test above.
            if (operation == u"getPosMaterByAccnt")
                return exchange.replyResult(toValue(make<PosMaster>()));
            if (operation == u"getTableMap") {
                // Eleven cells are needed to reach index 10, which has the bill. The outlet stands
                // at 2, the table at 6 and the state, here in use, at 8.
                Row used(11, Text(""));
                used[2] = "100";
                used[6] = "8";
                used[8] = "2";
                used[10] = "P09";
                return exchange.replyResult(toValue(Rows{used}));
            }
            exchange.replyResult(amf::Value());
        };
    }

    OpeningRoad road()
    {
        // The inner function takes the name by value because it runs long after this one has
        // returned.
        const auto step = [this](const QString &name) {
            return [this, name](const BillContext &bill) {
                steps << name + u' ' + bill.accnt.orEmpty() + u' ' + bill.pcCodeDesc.orEmpty();
            };
        };
        return {.table = {.tableNo = "8", .pcCode = "100", .pcCodeDesc = "中餐厅"},
                .pcid = "12",
                .mark = step(u"mark"_s),
                .goOn = step(u"goOn"_s),
                .tell = [this](const Text &message) { steps << u"tell "_s + message.orEmpty(); }};
    }

    /// Opens the table by that road, and waits until the road has gone on or said something.
    void open(const OpeningRoad &given)
    {
        steps.clear();
        openAndHandOver(newBillHead("100", "8"), given);
        const auto hasEnded = [](const QString &step) {
            return step.startsWith(u"goOn "_s) || step.startsWith(u"tell "_s) || step.startsWith(u"ask "_s);
        };
        // A lost reply ends in a shown message and no further step, so either one stops the wait.
        // The quiet network after it lets calls that come too late show up in the list as well.
        ASSERT_TRUE(waitUntil([&] { return std::ranges::any_of(steps, hasEnded) || !shown.messages.isEmpty(); }));
        ASSERT_TRUE(waitForQuietNetwork());
    }

    // The bill number stands before the comma. A refusal has 0 in that place, and tests put their
    // own answer here before they open.
    std::function<void(const HttpExchange &)> opening = [](const HttpExchange &exchange) {
        exchange.replyResult("P2103070010,");
    };
    UncaughtErrors shown;
    QStringList steps;
};

TEST_F(OpeningRoadTest, ANewBillGetsWhatItIsHandedBeforeTheRoadGoesOn)
{
    // The mark follows the opening at once, before anything is handed over, and goOn comes last. A
    // statistics code costs two calls, one to read the head and one to write the code; held lines
    // cost one.
    const struct {
        QString statisticsCode;
        Text heldLinesOf;
        QStringList steps;
    } cases[] = {
        {{}, {}, {"savePosMaster", "mark P2103070010 中餐厅", "goOn P2103070010 中餐厅"}},
        {u"T2"_s,
         {},
         {"savePosMaster", "mark P2103070010 中餐厅", "getPosMaterByAccnt", "updateCode", "goOn P2103070010 中餐厅"}},
        {{}, "P01", {"savePosMaster", "mark P2103070010 中餐厅", "saveCachePosOrder", "goOn P2103070010 中餐厅"}},
    };
    for (const auto &[statisticsCode, heldLinesOf, expected] : cases) {
        OpeningRoad handing = road();
        handing.statisticsCode = statisticsCode;
        handing.heldLinesOf = heldLinesOf;
        open(handing);
        EXPECT_EQ(steps, expected) << qPrintable(statisticsCode) << qPrintable(heldLinesOf.orEmpty());
    }
    EXPECT_THAT(shown.messages, testing::IsEmpty());
}

TEST_F(OpeningRoadTest, ARefusalIsToldAndEndsTheRoad)
{
    opening = [](const HttpExchange &exchange) { exchange.replyResult("0,该桌已开台"); };
    OpeningRoad refused = road();
    // Both extras are given so that their calls would appear in the list if the road went on after
    // the refusal.
    refused.statisticsCode = u"T2"_s;
    refused.heldLinesOf = "P01";
    open(refused);
    EXPECT_THAT(steps, testing::ElementsAre("savePosMaster", "tell 0,该桌已开台"));
}

TEST_F(OpeningRoadTest, ATableFoundOpenGetsNoStatisticsCodeAndItsLinesOnlyWhenTheWaiterSaysSo)
{
    opening = [](const HttpExchange &exchange) { exchange.drop(); };
    open(road());
    EXPECT_THAT(shown.messages, testing::SizeIs(1)) << "the lost reply, by the router";

    OpeningRoad told = road();
    told.statisticsCode = u"T2"_s;
    open(told);
    // The lost reply before has left the opening of table 8 in doubt, so this road asks the table
    // map first and sends no second savePosMaster. It takes over P09, drops the code T2 without
    // reading the head, and warns once it has gone on.
    EXPECT_THAT(steps, testing::ElementsAre("getTableMap", "mark P09 中餐厅", "goOn P09 中餐厅", u"tell "_s + Warning));

    for (const bool isYes : {false, true}) {
        OpeningRoad asked = road();
        asked.heldLinesOf = "P01";
        Callback<> yes;
        asked.ask = [&](const QString &question, const Callback<> &onYes) {
            steps << u"ask "_s + question;
            // The answer is kept and given after open() has returned, as a waiter would give it
            // later. Without a yes the list ends at the question: no mark, no lines sent and no
            // goOn.
            yes = onYes;
        };
        open(asked);
        if (isYes)
            yes();
        ASSERT_TRUE(waitForQuietNetwork());
        const QStringList answered{"mark P09 中餐厅", "saveCachePosOrder", "goOn P09 中餐厅"};
        EXPECT_EQ(steps,
                  QStringList({u"getTableMap"_s, u"ask "_s + JoinQuestion}) + (isYes ? answered : QStringList()));
    }
}

} // namespace
} // namespace zebo::test
