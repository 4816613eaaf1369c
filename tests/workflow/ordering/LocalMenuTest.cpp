/*
 * Checks that dishes picked for the temporary table P01 are held per place, meaning server, hotel
 * group and hotel, and that they survive until a move is confirmed. The calls to LocalMenu name no
 * place; it comes from the session, which enter() switches. The last two tests move held lines
 * through a loopback server, whose answer decides whether lines are let go and which tables stay
 * in doubt.
 */
#include "workflow/ordering/LocalMenu.h"

#include "record/RpcClassAliasUtil.h"
#include "record/entity/Hotel.h"
#include "record/entity/HotelGroup.h"
#include "record/entity/PosOrder.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/Service.h"
#include "session/UserManager.h"
#include "support/HttpServer.h"
#include "support/Test.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/BillLines.h"
#include "workflow/ordering/TableRow.h"

namespace zebo::test {
namespace {

using Place = LocalMenu::Place;

// The order is server address, hotel group id, hotel id.
const Place Here{u"http://hotel-a:8080/pos/messagebroker/amf"_s, "2", "9"};

// Sets every part of the session that makes up a place. All of it is global and stays until the
// next call.
void enter(const Place &place)
{
    RemoteConn::endpoint = place.server;
    UserManager::setToken("token");
    const auto group = make<HotelGroup>();
    group->set_id(place.hotelGroupId);
    UserManager::setHotelGroup(group);
    const auto hotel = make<Hotel>();
    hotel->set_id(place.hotelId);
    UserManager::setHotel(hotel);
}

Ref<PosOrder> dish(const char *name)
{
    const auto line = make<PosOrder>();
    line->set_descript(name);
    return line;
}

/// The names of the lines held for the temporary table, as the screens see them.
QStringList held()
{
    QStringList names;
    for (const Ref<PosOrder> &line : LocalMenu::linesOf("P01"))
        names.append(line->descript().orEmpty());
    // Each look at the held lines also checks the two other views of them, the mark on the
    // temporary tile and the lines of the bill, so the three cannot drift apart unnoticed.
    const bool isMarked = TableRow::temporary().hasUnsentLines();
    EXPECT_EQ(isMarked, !names.isEmpty()) << "the temporary tile";
    EXPECT_EQ(linesOfBill({}, "P01").size(), names.size()) << "the temporary table's order";
    return names;
}

TEST(LocalMenu, HoldsLinesForTheServerHotelGroupAndHotelThatPickedThem)
{
    // Each entry differs from Here in one part alone: the host, the path, the group or the hotel.
    // If that part were dropped from the comparison, its round would see the other place's lines.
    const Place elsewhere[] = {
        {u"http://hotel-b:8080/pos/messagebroker/amf"_s, "2", "9"},
        {u"http://hotel-a:8080/pos1/messagebroker/amf"_s, "2", "9"}, // its training server
        {Here.server, "3", "9"},
        {Here.server, "2", "10"},
    };
    for (const Place &there : elsewhere) {
        enter(Here);
        // The round before ends with a line still held here, which would otherwise be counted in
        // this one.
        LocalMenu::release("P01");
        LocalMenu::hold("P01", {dish("宫保鸡丁")});

        enter(there);
        EXPECT_THAT(held(), testing::IsEmpty())
            << qPrintable(there.server) << " " << qPrintable(there.hotelId.orEmpty());
        LocalMenu::hold("P01", {dish("牛排")});
        EXPECT_THAT(held(), testing::ElementsAre("牛排"));

        enter(Here);
        EXPECT_THAT(held(), testing::ElementsAre("宫保鸡丁"));
        enter(there);
        LocalMenu::release("P01");
        enter(Here);
        EXPECT_THAT(held(), testing::ElementsAre("宫保鸡丁")) << "untouched by the other's release";
    }
}

TEST(LocalMenu, MovesOnlyTheLinesOfTheSessionAndLetsGoOfThoseThatWent)
{
    RpcClassAliasUtil::init();
    Service::session_invalid = false;
    HttpServer server;
    // Both places call this server, so they differ in the hotel alone.
    const Place here{server.url(u"/pos/messagebroker/amf"_s), "2", "9"};
    const Place there{here.server, "2", "10"};
    QList<qsizetype> sent;
    server.handler = [&](const HttpExchange &exchange) {
        // The third argument of the call is the list of lines, so this notes how many each move
        // sent.
        sent.append(fromValue<List<PosOrder>>(exchange.call().message.body.at(2)).size());
        exchange.replyResult(amf::Value());
    };
    enter(here);
    LocalMenu::hold("P01", {dish("宫保鸡丁"), dish("米饭")});

    int moves = 0;
    enter(there);
    // With nothing held for this hotel the move still makes its call, with an empty list, and
    // still reports that it is done.
    LocalMenu::moveTo("P01", {.accnt = "P2103070010", .tableNo = "8"}, [&] { ++moves; });
    ASSERT_TRUE(waitUntil([&] { return moves == 1; }));
    EXPECT_THAT(sent, testing::ElementsAre(0)) << "none of the other hotel's lines";

    LocalMenu::hold("P01", {dish("牛排")});
    enter(here);
    LocalMenu::moveTo("P01", {.accnt = "P2103070011", .tableNo = "9"}, [&] { ++moves; });
    // The reply comes while the other hotel is in the session. It must let go of the two lines of
    // the hotel that sent them, and leave the 牛排 that is held under the same P01.
    enter(there); // before the reply
    ASSERT_TRUE(waitUntil([&] { return moves == 2; }));
    EXPECT_THAT(sent, testing::ElementsAre(0, 2));
    EXPECT_THAT(held(), testing::ElementsAre("牛排"));
    enter(here);
    EXPECT_THAT(held(), testing::IsEmpty());
}

TEST(LocalMenu, RemembersWhereHeldLinesMayStandUntilTheyAreNoLongerHeld)
{
    RpcClassAliasUtil::init();
    Service::session_invalid = false;
    UncaughtErrors shown;
    HttpServer server;
    // The handler looks this up at each request, so move() can change the answer without a new
    // server.
    std::function<void(const HttpExchange &)> reply;
    server.handler = [&](const HttpExchange &exchange) { reply(exchange); };
    const auto lost = [](const HttpExchange &exchange) { exchange.drop(); };
    const auto failedThere = [](const HttpExchange &exchange) {
        exchange.replyFault({.faultCode = "Server.Processing", .faultString = "java.lang.NullPointerException"});
    };
    const auto refused = [](const HttpExchange &exchange) {
        exchange.replyFault({.faultCode = "1",
                             .faultString = "宫保鸡丁 已停售",
                             .extendedData = amf::Value::object({{u"from"_s, "QX"}})});
    };
    const auto saved = [](const HttpExchange &exchange) { exchange.replyResult(amf::Value()); };
    enter({server.url(u"/pos/messagebroker/amf"_s), "2", "9"});
    // Waits for the request and then for a quiet network, not for the callback, so that the same
    // steps serve answers that fail and answers that succeed.
    const auto move = [&](const char *table, const auto &answer) {
        reply = answer;
        const std::size_t requests = server.requests.size();
        LocalMenu::moveTo("P01", {.accnt = "P2103070010", .tableNo = table}, [] {});
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() > requests; }));
        ASSERT_TRUE(waitForQuietNetwork());
    };

    const auto first = dish("宫保鸡丁");
    LocalMenu::hold("P01", {first});
    // The order matters, since doubt adds up. A refusal leaves none, so it has to come first; the
    // failure then puts table 8 in doubt, and the lost reply for the same table does not list it
    // twice.
    const std::pair<std::function<void(const HttpExchange &)>, QStringList> outcomes[] = {
        {refused, {}}, {failedThere, {"8"}}, {lost, {"8"}}};
    for (const auto &[answer, inDoubt] : outcomes) {
        move("8", answer);
        EXPECT_EQ(LocalMenu::tablesInDoubt("P01"), inDoubt);
    }
    EXPECT_THAT(held(), testing::ElementsAre("宫保鸡丁")) << "no fault lets go of them";

    const auto second = dish("米饭");
    LocalMenu::hold("P01", {second});
    // This sends both lines, so the first may now stand on 8 or 9 and the second on 9 alone. Doubt
    // is kept per line, which is why removing the first takes 8 off the list.
    move("9", lost);
    EXPECT_EQ(LocalMenu::tablesInDoubt("P01"), QStringList({"8", "9"}));
    LocalMenu::remove("P01", first);
    EXPECT_EQ(LocalMenu::tablesInDoubt("P01"), QStringList({"9"})) << "the rice went to 9 alone";
    EXPECT_THAT(held(), testing::ElementsAre("米饭"));
    LocalMenu::remove("P01", first);
    EXPECT_THAT(held(), testing::ElementsAre("米饭")) << "a line no longer held";

    LocalMenu::hold("P01", {dish("牛排")});
    move("9", saved);
    EXPECT_THAT(held(), testing::IsEmpty());
    EXPECT_THAT(LocalMenu::tablesInDoubt("P01"), testing::IsEmpty());
    // The very same object is held again, and its old doubt about table 9 does not come back with
    // it.
    LocalMenu::hold("P01", {second});
    EXPECT_THAT(LocalMenu::tablesInDoubt("P01"), testing::IsEmpty()) << "what went once is no longer in doubt";
    // The four are the refusal, the failure and the two lost replies.
    EXPECT_THAT(shown.messages, testing::SizeIs(4)) << "every fault is shown";
}

} // namespace
} // namespace zebo::test
