#include "base/DUtil.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/RemotingChannel.h"
#include "record/dto/LoginAppDto.h"
#include "record/dto/PosCheckOutInfoDto.h"
#include "record/entity/PosHotelTransfer.h"
#include "record/entity/PosMaster.h"
#include "remote/ServerFixture.h"
#include "remote/facade/LoginFacadeService.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosPluFacade.h"
#include "remote/facade/PosSystemFacade.h"
#include "remote/service/ServiceAnalysis.h"
#include "remote/service/ServiceForPlatform.h"

namespace zebo::test {
namespace {

using amf::Value;
using namespace testing;

class DiagnosticsTest : public ServerFixture {
protected:
    DiagnosticsTest() { logIn(); }

    static void setDescription(const QByteArray &text)
    {
        Files::write(Folders::installation() + u"/application.xml"_s,
                     "<application><description>" + text + "</description></application>");
    }

    ConsoleLines console;
};

TEST_F(DiagnosticsTest, NothingIsGatheredUnlessTheDescriptionBeginsWithAnAtSign)
{
    setDescription("a@b");
    PosSystemFacade::updateDataBySql("UPDATE");
    answer();
    EXPECT_THAT(console.lines, Each(Not(HasText("请求"))));
    EXPECT_EQ(ServiceAnalysis::getInstance().request(), 0);
}

TEST_F(DiagnosticsTest, CallsAreCountedAndTimed)
{
    setDescription("@test");
    PosSystemFacade::updateDataBySql("UPDATE");
    clock.advance(100ms);
    EXPECT_EQ(Value::object(answer().headers)[u"flex.messaging.request.debug"], "Y");
    PosSystemFacade::updateDataBySql("UPDATE", {}, [] {});
    clock.advance(300ms);
    answerFault({"7", "s", "d"});
    PosSystemFacade::updateDataBySql("UPDATE");
    const QString unanswered = server.next().call().message.messageId;
    ServiceAnalysis::getInstance().printTraffic();

    EXPECT_THAT(console.lines, Contains(HasText(R"(目录:posSystemFacade方法:updateDataBySql参数:["UPDATE"])")));
    EXPECT_THAT(console.lines, Contains(HasText("本次耗时:300 平均耗时:200统计:4 fault:[7] s , d")));
    EXPECT_THAT(console.lines, Contains(HasText("amf?posSystemFacade#updateDataBySql count:5 ")));
    EXPECT_THAT(console.lines.last(), HasText(unanswered));
}

TEST_F(DiagnosticsTest, NoLineHoldsASecret)
{
    setDescription("@test");
    const auto user = make<User>();
    user->set_code("BOSS");
    user->set_password("secret");
    const auto request = make<LoginAppDto>();
    request->set_token("secret");
    const auto payment = make<PosCheckOutInfoDto>();
    payment->set_cardNo("secret");
    const Value nested = Value::array({Value::object({{u"authPassword"_s, "secret"}, {u"note"_s, "deep"}})});
    server.handler = [](const HttpExchange &exchange) { exchange.replyFault({"7"}); };
    const FaultCallback ignore = [] {};

    PosSystemFacade::saveLogAndAuthorization(user, "right", {}, ignore);
    LoginFacadeService::loginAppById(request, "1", {}, ignore);
    PosMasterFacade::SimphonyupdateCheckOut(make<PosMaster>(), payment, {}, ignore);
    PosSystemFacade::getCodeList("e", nested, {}, ignore);
    PosSystemFacade::login("W01", "secret", {}, ignore);
    PosSystemFacade::updateUserPassword("651", "secret", "secret", {}, ignore);
    PosSystemFacade::getPassWordCheck("651", "W01", "secret", {}, ignore);
    PosMasterFacade::findCardInfoByCardPayCode("secret", "01", {}, ignore);
    PosMasterFacade::updateUserPassword("651", "secret", "secret", {}, ignore);
    PosMasterFacade::updateTarselVipDiscount("P1", "secret", {}, ignore);
    PosMasterFacade::updateTarselVipInfo("P1", "secret", "1", "1", "1", "1", "1", {}, ignore);
    PosMasterFacade::getCardTazuList("k", "secret", "T", {}, ignore);
    PosMasterFacade::getCardTazuListForVip("k", "secret", "T", {}, ignore);
    const auto bill = make<PosMaster>();
    PosPluFacade::updateCheckOut("c", bill, "8", "P1", "", "9", "", "", "secret", "", "0", {}, ignore);
    PosPluFacade::updateCheckOutWostelTicket("t", "c", bill, "8", "P1", "", "9", "", "", "secret", "", "0", {}, ignore);
    PosPluFacade::updateCheckOutHotelTransfer({}, "c", bill, "8", "P1", "", "9", "", "", "secret", "", "0", {}, ignore);
    ASSERT_TRUE(waitForQuietNetwork());

    EXPECT_THAT(console.lines.join(u'\n'),
                AllOf(Not(HasText("secret")), HasText("BOSS"), HasText("deep"), HasText(R"(["651","***","***"])")));
}

TEST_F(DiagnosticsTest, PlatformWrapperHasItsOwnGateAndTakesTheServerTime)
{
    ServiceForPlatform::endpoint = server.url(u"/platform/amf"_s);
    ServiceForPlatform::session_invalid = true;
    RemotingChannel::setUserText("W01");
    QStringList outcomes;
    QDateTime serverTime;
    ServiceForPlatform call(
        u"platform"_s,
        [&](const ResultEvent &event) { serverTime = QDateTime::fromMSecsSinceEpoch(qint64(event.timestamp)); },
        [&](const std::optional<FaultEvent> &fault) { outcomes.append(fault ? u"fault"_s : u"withheld"_s); });
    call.callProperty(u"ping"_s, {});
    call.isForceSend = true;
    call.callProperty(u"ping"_s, {"a", Value::object({{u"password"_s, "secret"}})});
    EXPECT_EQ(Value::object(answerCapture(u"date.reply.amf"_s).headers)[u"userText"], Value());

    EXPECT_THAT(outcomes, ElementsAre("withheld"));
    EXPECT_EQ(DUtil::serverTime(), serverTime);
    EXPECT_THAT(
        console.lines,
        Contains("result -- destination:platform operation:ping : a,{},//session_invalid:true//isForceSend:true"));
}

} // namespace
} // namespace zebo::test
