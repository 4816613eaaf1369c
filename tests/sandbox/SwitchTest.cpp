/*
 * Drives the switches with which the sandbox hotel fails, delays, holds or replaces its answers,
 * and compares what the client sees with what the hotel recorded. A switch is armed first, then a
 * facade call or a plain HTTP request runs into it. The tests on the fixture share its hotel and
 * clock. The menu test builds hotels of its own, and the program tests start the sandbox as a
 * child process and find its address in the output.
 */
#include "AtTheHotel.h"
#include "platform/HttpClient.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosTableFacade.h"
#include "workflow/ordering/BillHead.h"

#include <QProcess>
#include <QRegularExpression>

namespace zebo::test {
namespace {

using sandbox::Failure;
using Switch = AtTheHotel;

// Makes the asynchronous request look synchronous: either callback fills the optional, and
// waitUntil runs until one has. HTTP errors such as 404 and 500 therefore come back as plain
// numbers too.
int statusOf(const QString &url)
{
    std::optional<int> status;
    HttpClient::get(
        {.url = url}, [&](const HttpReply &reply) { status = reply.status; },
        [&](const HttpFailure &failure) { status = failure.status; });
    EXPECT_TRUE(waitUntil([&] { return status.has_value(); }));
    return status.value();
}

TEST_F(Switch, FailsOneCallInEachWay)
{
    beginShift();
    // The order of the rows matters. DropAfterWork is the one failure that leaves a bill behind,
    // so the rows expecting table 8 without one come before it and SessionLost moves to table 9.
    // SessionLost is last because the loop's own getTableType call needs a session.
    const struct {
        Failure failure;
        const char *table;
        const char *faultCode;
        bool opens;
    } cases[] = {
        {Failure::ServerFault, "8", "Server.Processing", false},
        {Failure::BusinessFault, "8", "1", false},
        {Failure::Garbage, "8", "Client.Error.DeliveryInDoubt", false},
        {Failure::DropBeforeWork, "8", "Client.Error.DeliveryInDoubt", false},
        {Failure::DropAfterWork, "8", "Client.Error.DeliveryInDoubt", true},
        {Failure::SessionLost, "9", "Server.Processing", false},
    };
    for (const auto &[failure, table, faultCode, opens] : cases) {
        SCOPED_TRACE(int(failure));
        // The hotel's record would otherwise carry over from the previous round, and the count of
        // one below would fail.
        hotel.clearCalls();
        hotel.failNext(u"savePosMaster"_s, failure);
        // An unrelated call between arming and saving shows that the failure waits for the method
        // it names.
        ask(PosTableFacade::getTableType);
        EXPECT_EQ(attempt(PosMasterFacade::savePosMaster, newBillHead("01", table), "12").fault.value().faultCode,
                  faultCode);
        EXPECT_EQ(hotel.billAt(table).state, opens ? "I" : "");
        // Exactly one recorded call means that the hotel notes failed calls too and that the
        // client did not send the save again.
        ASSERT_EQ(hotel.calls(u"savePosMaster"_s).size(), 1);
        EXPECT_EQ(hotel.calls().last().arguments[0][u"tableno"], table);
    }
    // The lost session outlives the call that lost it, so even a call without an armed failure is
    // now refused.
    EXPECT_EQ(attempt(PosTableFacade::getTableType).fault.value().faultDetail, "SESSION_INVALID");
}

TEST_F(Switch, HoldsAnswersAndCountsThem)
{
    beginShift();
    // The last argument picks the call by its position: 2 spares the ask below, which is the first
    // call, and delays the one started after it.
    hotel.delayNext(sandbox::AnyCall, 3s, 2);
    hotel.holdNext(u"getPosPccode"_s);
    hotel.failNext(u"getCashierData"_s, Failure::NoAnswer);
    ask(PosTableFacade::getTableType);
    const auto delayed = start(PosTableFacade::getTableType);
    // The delayed call has to reach the hotel before others start, as the delay goes to whichever
    // call arrives second.
    ASSERT_TRUE(waitUntil([&] { return hotel.heldCount() == 1; }));
    const auto held = start(PosTableFacade::getPosPccode);
    const auto unanswered = start(PosTableFacade::getCashierData);
    ASSERT_TRUE(waitUntil([&] { return hotel.heldCount() == 3; }));

    // Three seconds free the delayed answer alone; the held one does not depend on the clock.
    clock.advance(3s);
    ASSERT_TRUE(waitUntil([&] { return delayed->ended; }));
    EXPECT_FALSE(held->ended);
    hotel.release();
    ASSERT_TRUE(waitUntil([&] { return held->ended; }));
    EXPECT_EQ(held->result.size(), 2);

    // Release does not answer the NoAnswer call. It ends when the client's own time limit passes,
    // and then it no longer counts as held.
    clock.advance(10min);
    ASSERT_TRUE(waitUntil([&] { return unanswered->ended && hotel.heldCount() == 0; }));
    EXPECT_EQ(unanswered->fault.value().faultCode, "Client.Error.RequestTimeout");
}

TEST_F(Switch, AnswersAResultOfItsOwnWithoutTheWork)
{
    beginShift();
    hotel.answerNext(u"savePosMaster"_s, u""_s);
    // Position 2 again: the first setCashier call gets the real date, the second this null.
    hotel.answerNext(u"setCashier"_s, amf::Value(), 2);
    EXPECT_EQ(ask(PosMasterFacade::savePosMaster, newBillHead("01", "8"), "12"), "");
    EXPECT_EQ(hotel.billAt(u"8"_s).state, "");
    // The replacement was good for one call. The same save now does its work and returns a bill
    // number.
    EXPECT_EQ(ask(PosMasterFacade::savePosMaster, newBillHead("01", "8"), "12"), "P2103070010,");

    EXPECT_EQ(ask(PosTableFacade::setCashier, "2").kind(), amf::Value::Kind::Date);
    EXPECT_TRUE(ask(PosTableFacade::setCashier, "2").isNull());
}

TEST_F(Switch, ChoosesTheContextAndFailsAPage)
{
    // The statuses are collected in a braced list, which C++ evaluates from left to right, so the
    // requests reach the hotel in the written order.
    const auto status = [&](const char *context) { return statusOf(hotel.address() + context + "/TestServlet"); };
    EXPECT_THAT((QList{status("pos"), status("pos1"), status("varnel")}), testing::ElementsAre(200, 200, 404));
    hotel.setContext(u"varnel"_s);
    hotel.failNext(u"TestServlet"_s, Failure::ServerFault);
    // The 404 for the old context does not use up the failure, the first request to varnel does
    // with its 500, and the next one succeeds despite its doubled slash.
    EXPECT_THAT((QList{status("pos"), status("varnel"), status("/varnel")}), testing::ElementsAre(404, 500, 200));
}

TEST(Menu, IsFilledUpToTheNumberOfDishes)
{
    // The menu has 59 dishes that are there in any case: asking for 10 still gives 59, while
    // asking for 1000 adds dishes up to exactly that number.
    for (const auto &[dishes, count] : {std::pair{10, "59"}, {1000, "1000"}})
        EXPECT_EQ(sandbox::SandboxHotel({.dishes = dishes}).query(u"SELECT count(*) FROM pos_plu_all"_s)[0][0], count);
}

TEST(Program, SaysWhereItListensAndRefusesATakenPort)
{
    QProcess program;
    // Port 0 lets the system choose a free port, so the real one has to be read from the output.
    program.start(programPath(u"sandbox-hotel"_s), {u"--port=0"_s, u"--print-port=0"_s, u"--context=varnel"_s});
    QString output;
    // Output arrives in pieces, so it is gathered until the ready message is in it. The address is
    // searched for only after that.
    ASSERT_TRUE(waitUntil([&] { return (output += program.readAllStandardOutput()).contains(u"Ready."); }));
    const QRegularExpressionMatch address = QRegularExpression(uR"(http://127\.0\.0\.1:(\d+)/)"_s).match(output);
    EXPECT_EQ(statusOf(address.captured() + u"varnel/TestServlet"_s), 200);
    EXPECT_THAT(output, HasText("W01 / 1234"));

    // The first program is still running and holds the port, so the second must give up with exit
    // code 1. The call blocks until it has.
    EXPECT_EQ(QProcess::execute(program.program(), {u"--port"_s, address.captured(1), u"--print-port=0"_s}), 1);
    program.kill();
    program.waitForFinished();
}

TEST(Program, ListensWhereItIsToldWithTheDishesItIsGiven)
{
    QProcess program;
    // The dishes option takes its value as a separate argument here, the others after an equals
    // sign; both forms have to work.
    program.start(programPath(u"sandbox-hotel"_s),
                  {u"--port=0"_s, u"--print-port=0"_s, u"--listen=127.0.0.2"_s, u"--dishes"_s, u"150"_s});
    QString output;
    ASSERT_TRUE(waitUntil([&] { return (output += program.readAllStandardOutput()).contains(u"Ready."); }));
    const QRegularExpressionMatch address = QRegularExpression(uR"(http://127\.0\.0\.2:\d+/)"_s).match(output);
    ASSERT_TRUE(address.hasMatch()) << output.toStdString();
    EXPECT_EQ(statusOf(address.captured() + u"pos/TestServlet"_s), 200);
    EXPECT_THAT(output, HasText("Dishes:         150"));
    program.kill();
    program.waitForFinished();
}

} // namespace
} // namespace zebo::test
