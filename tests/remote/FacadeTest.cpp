#include "record/dto/LoginAppDto.h"
#include "record/entity/PosMaster.h"
#include "record/entity/PosOrder.h"
#include "record/entity/PosRes.h"
#include "record/entity/SysOption.h"
#include "remote/ServerFixture.h"
#include "remote/facade/BillFacadeService.h"
#include "remote/facade/CodeCacheFacadeService.h"
#include "remote/facade/LoginFacadeService.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosPluFacade.h"
#include "remote/facade/PosSystemFacade.h"
#include "remote/facade/PosTableFacade.h"
#include "remote/facade/SysOptionFacadeService.h"

namespace zebo::test {
namespace {

using amf::Value;
using FacadeTest = ServerFixture;

RemotingMessage capturedCall(const QString &name)
{
    return remoting::readRequest(dataFile(u"wire/%1.request.amf"_s.arg(name))).message;
}

/// A captured record names only some of its class's members; a sent one has them all.
void expectAsCaptured(const Value &sent, const Value &captured)
{
    if (captured.isObject()) {
        EXPECT_EQ(sent.className(), captured.className());
        for (const QString &name : captured.traits()->names)
            EXPECT_EQ(sent[name], captured[name]) << qPrintable(name);
    } else if (captured.isList()) {
        EXPECT_EQ(sent.isCollection(), captured.isCollection());
        ASSERT_EQ(sent.items().size(), captured.items().size());
        for (int position = 0; position < std::ssize(sent.items()); ++position)
            expectAsCaptured(sent[position], captured[position]);
    } else {
        EXPECT_EQ(sent, captured);
    }
}

TEST_F(FacadeTest, CapturedCallsTravelAsTheBrokerAcceptedThem)
{
    const auto expectCall = [this](const QString &name) {
        const RemotingMessage captured = capturedCall(name);
        const RemotingMessage sent = answerCapture(name + u".reply.amf"_s);
        EXPECT_EQ(sent.destination, captured.destination);
        EXPECT_EQ(sent.operation, captured.operation);
        expectAsCaptured(Value::array(sent.body), Value::array(captured.body));
    };
    logIn();

    QDateTime bizDate;
    PosTableFacade::setCashier("2", [&](const amf::Value &date) { bizDate = date.toDate(); });
    expectCall(u"date"_s);
    EXPECT_EQ(bizDate, QDateTime({2021, 3, 6}, {16, 0}, Qt::UTC));

    Text billNumber;
    const auto head = fromValue<Ref<PosMaster>>(capturedCall(u"open-bill"_s).body[0]);
    PosMasterFacade::savePosMaster(head, "12", [&](const Text &reply) { billNumber = reply; });
    expectCall(u"open-bill"_s);
    EXPECT_EQ(billNumber, "P2103070001,");

    PosPluFacade::saveCachePosOrder("P2103070001", "8",
                                    fromValue<List<PosOrder>>(capturedCall(u"save-lines"_s).body[2]));
    expectCall(u"save-lines"_s);
}

TEST_F(FacadeTest, SomeFunctionsTravelUnderAnotherNameOrWithOtherArguments)
{
    const auto expectCall = [this](const char *operation, const amf::Values &arguments) {
        const RemotingMessage sent = answer();
        EXPECT_EQ(sent.operation, operation);
        EXPECT_EQ(sent.body, arguments) << operation;
    };
    logIn();

    PosMasterFacade::updateMasterCancelWarning("P1");
    expectCall("updateCancelWarning", {"P1"});
    PosMasterFacade::updateMasterRevoke(true, "P1", "2", "W01", "WS12", {});
    expectCall("updateMasterRevoke", {true, "P1", "2", "W01", "WS12", {}, "0"});
    PosPluFacade::wechatPluAllCacheRebuildMsg("2", "9", "G", "H", "WS");
    expectCall("wchatPluAllSync", {"2", "9", "G", "H", "WS"});
    SysOptionFacadeService::findSysOptionByCatalogItem1("c", "i");
    expectCall("findSysOptionByCatalogItem", {"c", "i"});
    SysOptionFacadeService::findSysOptionByCatalogItem2("c", "i", "2", "9");
    expectCall("findSysOptionByCatalogItem1", {"c", "i", "2", "9"});
    CodeCacheFacadeService::findCodeCacheById("17");
    expectCall("findCodeCacheById", {17});
    CodeCacheFacadeService::findCompressedCache({}, "Plu");
    EXPECT_EQ(Service::num(), 0);
    expectCall("findCompressedCache", {{}, "Plu"});
    BillFacadeService::getXmlFormat("1", "801", {}, {}, {}, 1, 0, "C");
    expectCall("getXmlFormat", {"1", "801", {}, {}, {}, 1, {}, "C"});
    BillFacadeService::getXmlFormat("1", "801", {}, {}, {}, 1, 3, "C");
    expectCall("getXmlFormat", {"1", "801", {}, {}, {}, 1, 3, "C"});
    PosSystemFacade::getCodeDetail(make<PosRes>());
    expectCall("getCodeDetail", {toValue(make<PosRes>())});
    PosSystemFacade::getCodeDetailHistory("PosRes", make<PosRes>());
    expectCall("getCodeDetailHistory", {"PosRes", toValue(make<PosRes>())});
}

TEST_F(FacadeTest, ApplicationLoginTakesAReplyThatIsNoSessionAsNone)
{
    QList<Ref<UserDto>> sessions;
    const auto keep = [&](const Ref<UserDto> &session) { sessions.append(session); };
    LoginFacadeService::loginAppById(make<LoginAppDto>(), "1", keep);
    EXPECT_EQ(Service::num(), 0);
    EXPECT_EQ(answerCapture(u"login.reply.amf"_s).operation, "loginAppById");
    LoginFacadeService::loginAppById(make<LoginAppDto>(), "1", keep);
    answer("welcome");

    ASSERT_THAT(sessions, testing::ElementsAre(testing::NotNull(), nullptr));
    EXPECT_EQ(sessions[0]->user()->code(), "W01");
}

TEST_F(FacadeTest, LoginCentreAnswersATokenOrTheFieldsOfAFault)
{
    const auto outcomeOf = [this](const QByteArray &reply, int status = 200) {
        QString outcome;
        LoginFacadeService::loginCenter(
            "W01", "a&b=c", "H09", "LOGIN_TYPE_HOTEL",
            [&](const Text &token) { outcome = u"token "_s + token.orEmpty(); },
            [&](const std::optional<FaultEvent> &fault) {
                const ErrorMessage &message = fault->message;
                outcome = u"%1 %2 %3 %4"_s.arg(ExceptUtil::isBusinessFault(message) ? u"refused"_s : u"failed"_s,
                                               message.faultCode.valueOr(u"-"_s), message.faultString.valueOr(u"-"_s),
                                               message.faultDetail.valueOr(u"-"_s));
            });
        server.next().reply(reply, status);
        EXPECT_TRUE(waitForQuietNetwork());
        return outcome;
    };

    EXPECT_EQ(outcomeOf("f2a9"), "token f2a9");
    EXPECT_EQ(server.requests[0].target, "/pos/loginCenter");
    EXPECT_EQ(server.requests[0].body, "userName=W01&password=a%26b%3Dc&typeCode=H09&type=LOGIN_TYPE_HOTEL&pwdMod=0");

    EXPECT_EQ(outcomeOf(""), "token ");
    EXPECT_EQ(outcomeOf("f2a9;"), "refused - - -");
    EXPECT_EQ(outcomeOf("faultCode=500;x=y;faultString=密码错误;faultDetail=a=b"), "refused 500 密码错误 a");
    EXPECT_EQ(outcomeOf("Not Found", 404), "failed Channel.Call.Failed 登录失败 HTTP 404");
}

} // namespace
} // namespace zebo::test
