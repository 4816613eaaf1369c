#include "base/AppEvent.h"
#include "base/EventLocator.h"
#include "base/EventTypes.h"
#include "platform/RemotingChannel.h"
#include "record/dto/LoginAppDto.h"
#include "record/dto/SessionDto.h"
#include "record/entity/PosMaster.h"
#include "remote/ServerFixture.h"
#include "remote/facade/LoginFacadeService.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosTableFacade.h"
#include "remote/facade/WorkStationStatusFacadeService.h"
#include "remote/service/ExceptUtil.h"

#include <QRegularExpression>

namespace zebo::test {
namespace {

using amf::Value;
using namespace testing;

Value header(const RemotingMessage &message, QStringView name)
{
    return Value::object(message.headers)[name];
}

ErrorMessage businessFault(const Text &faultString, const Text &faultDetail, const Value &bizType = "0")
{
    return {"1", faultString, faultDetail, Value::object({{u"from"_s, "QX"}, {u"bizType"_s, bizType}})};
}

/// Notes in `events`, in their order, everything that the waiter or the caller would notice.
class ServiceTest : public ServerFixture {
protected:
    ServiceTest()
    {
        for (const QString &type : {AppEvent::MASK_ADD, AppEvent::MASK_REMOVE})
            AppEventDispatcher::getInstance().addEventListener(type, note(type));
        EventLocator::getInstance().registerListener(EventTypes::CLIENT_SESSION_INVALID, note(u"reconnect"_s));
        EventLocator::getInstance().registerListener(EventTypes::CLIENT_CALL_WITHHELD, note(u"offer"_s));
        ExceptUtil::dispatcher.addEventListener(ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, note(u"new date"_s));
        setUncaughtErrorHandler([this](const QString &message) { events.append(u"alert "_s + message); });
    }

    std::function<void()> note(const QString &event)
    {
        return [this, event] { events.append(event); };
    }

    FaultCallback noteFault()
    {
        return [this](const std::optional<FaultEvent> &fault) { events.append(fault ? u"fault"_s : u"withheld"_s); };
    }

    QString takeEvents() { return std::exchange(events, {}).join(u", "); }

    QStringList events;
};

TEST_F(ServiceTest, ClosedGateLetsOnlyForcedCallsThrough)
{
    PosTableFacade::setCashier("2", note(u"success"_s), noteFault());
    PosTableFacade::setCashier("2");
    EXPECT_EQ(takeEvents(), "withheld");
    EXPECT_EQ(HttpClient::requestsInFlight(), 0);

    LoginFacadeService::resetSession(make<SessionDto>(), note(u"success"_s));
    EXPECT_EQ(answer().operation, "resetSession");
    EXPECT_EQ(takeEvents(), "maskAdd, maskRemove, success");
}

TEST_F(ServiceTest, ClosedGateAsksForTheReconnectWhereNoCallerTellsTheWaiter)
{
    logIn();
    Service::session_invalid = true;
    Lifetime superseded;
    const FaultCallback ownerless(superseded, noteFault());
    superseded.renew();

    PosTableFacade::setCashier("2", note(u"success"_s), noteFault());
    PosTableFacade::setCashier("2");
    PosTableFacade::getCashierData({}, ownerless);
    PosTableFacade::getCashierData({}, ExceptUtil::alsoShown({})); // leaves the telling to the router
    EXPECT_EQ(takeEvents(), "withheld, offer, offer, offer");
    EXPECT_EQ(HttpClient::requestsInFlight(), 0);
}

TEST_F(ServiceTest, SessionLapsesThirtyMinutesAfterTheLastSuccessfulReply)
{
    logIn();
    PosTableFacade::getCashierData();
    answer();

    clock.advance(30min);
    PosTableFacade::getCashierData({}, noteFault());
    answerFault({"Server.Processing"});
    EXPECT_EQ(takeEvents(), "fault");

    clock.advance(1ms);
    LoginFacadeService::resetSession(make<SessionDto>(), {}, noteFault());
    EXPECT_EQ(takeEvents(), "reconnect, fault");
    EXPECT_TRUE(Service::session_invalid);
    EXPECT_EQ(HttpClient::requestsInFlight(), 0);

    Service::clearChannelSet();
    LoginFacadeService::resetSession(make<SessionDto>(), note(u"success"_s));
    answer();
    EXPECT_EQ(takeEvents(), "maskAdd, maskRemove, success");
}

TEST_F(ServiceTest, HeadersCarryTheSessionAndItsAuthorisationCodesOnlyOnce)
{
    LoginFacadeService::loginAppById(make<LoginAppDto>(), "1");
    const RemotingMessage beforeLogin = answer();
    EXPECT_EQ(header(beforeLogin, u"userDto"), Value());
    EXPECT_EQ(header(beforeLogin, u"flex.messaging.request.debug"), Value());
    EXPECT_EQ(header(beforeLogin, u"flex.messaging.request.time"), double(clock.now().toMSecsSinceEpoch()));

    logIn();
    PosTableFacade::getCashierData();
    const RemotingMessage first = answerCapture(u"unregistered-class.reply.amf"_s);
    EXPECT_THAT(header(first, u"userDto").toText().orEmpty(), AllOf(HasText("W01"), HasText("pos!all")));

    UserManager::setCashier("3");
    PosTableFacade::getCashierData();
    const RemotingMessage second = answer();
    EXPECT_THAT(header(second, u"userDto").toText().orEmpty(),
                AllOf(HasText(R"("cashier":"3")"), Not(HasText("pos!all"))));
    EXPECT_EQ(header(second, u"DSId"), HttpServer::clientIdOf(1));
}

TEST_F(ServiceTest, ClearingTheConnectionForgetsTheClientIdentityWithTheCookies)
{
    logIn();
    PosTableFacade::getCashierData();
    server.next().reply(remoting::writeResult(server.requests.back().call(), {}), 200,
                        {{"Set-Cookie", "JSESSIONID=one; Path=/pos"}});
    ASSERT_TRUE(waitForQuietNetwork());
    PosTableFacade::getCashierData();
    const HttpExchange &before = server.next();
    EXPECT_EQ(before.headers["cookie"], "JSESSIONID=one");
    EXPECT_EQ(header(before.call().message, u"DSId"), HttpServer::clientIdOf(1));
    before.replyResult({});
    ASSERT_TRUE(waitForQuietNetwork());

    Service::clearChannelSet();
    logIn();
    PosTableFacade::getCashierData();
    const HttpExchange &after = server.next();
    ASSERT_EQ(server.pings.size(), 2U);
    EXPECT_FALSE(server.pings.back().headers.contains("cookie"));
    EXPECT_FALSE(after.headers.contains("cookie"));
    EXPECT_EQ(header(after.call().message, u"DSId"), HttpServer::clientIdOf(2));
}

TEST_F(ServiceTest, NewEndpointWaitsForClearingAndItsSchemeDecidesOnTlsInAnyCase)
{
    logIn();
    PosTableFacade::getCashierData();
    answer();

    HttpServer secure(HttpServer::TrustedTls);
    RemoteConn::endpoint = secure.url().replace(u"https"_s, u"HTTPS"_s);
    PosTableFacade::getCashierData();
    answer();

    Service::clearChannelSet();
    PosTableFacade::getCashierData();
    EXPECT_EQ(header(secure.next().call().message, u"userDto"), Value());
}

TEST_F(ServiceTest, BusyMaskRisesInsideTheFirstCallAndFallsWithTheLast)
{
    logIn();
    PosTableFacade::getPosPccode(note(u"first"_s));
    EXPECT_EQ(takeEvents(), "maskAdd");
    const HttpExchange &first = server.next();
    PosTableFacade::getTableType({}, noteFault());
    const HttpExchange &second = server.next();
    PosTableFacade::getCashierData();

    first.replyResult({});
    ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(takeEvents(), "first");

    Service::clearChannelSet();
    second.drop();
    ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(takeEvents(), "maskRemove, fault");
}

TEST_F(ServiceTest, APingRunsUnderTheMaskOfItsCallAndItsFailureIsThatOfTheCall)
{
    logIn();
    server.answersPings = false;
    PosTableFacade::getTableType();
    EXPECT_EQ(takeEvents(), "maskAdd");
    ASSERT_TRUE(server.next().isPing());
    EXPECT_EQ(takeEvents(), "");
    server.requests.back().drop();
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_THAT(takeEvents().toStdString(),
                MatchesRegex("maskRemove, alert messageId:.* destination:posTableFacade.getTableType  .+ - "
                             "Client.Error.MessageSend"));
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(server.requests.size(), 1U);
}

TEST_F(ServiceTest, FaultsAreRouted)
{
    struct Case {
        ErrorMessage fault;
        const char *withoutCallback;
        const char *withCallback;
        const char *alsoShown;
    };
    const Case cases[] = {
        {{"x", "s", "SESSION_INVALID"}, "reconnect", "reconnect, fault", "reconnect, tidy"},
        {{"Server.Processing.DuplicateSessionDetected"}, "reconnect", "reconnect, fault", "reconnect, tidy"},
        {businessFault("s", "POS_BIZ_DATE_CHANGE"), "new date", "new date, fault", "new date, tidy"},
        {businessFault("s", "d", "1"), "", "fault", "tidy"},
        {businessFault("s", "已结"), "alert 已结", "fault", "tidy, alert 已结"},
        {businessFault("s", ""), "alert s", "fault", "tidy, alert s"},
        {{"Server.X", "s", "d"}, "alert d - Server.X", "fault", "tidy, alert d - Server.X"},
        {{"7", "s", {}, Value::object({{u"from"_s, "other"}, {u"bizType"_s, "1"}})},
         "alert s - 7",
         "fault",
         "tidy, alert s - 7"},
    };
    const auto outcome = [this](const ErrorMessage &fault, const FaultCallback &callback) {
        logIn();
        PosTableFacade::getCashierData(note(u"success"_s), callback);
        answerFault(fault);
        EXPECT_EQ(Service::session_invalid, events.contains(u"reconnect"));
        return takeEvents();
    };
    ExceptUtil::start(); // Every login attempt calls it again.
    for (const Case &test : cases) {
        EXPECT_EQ(outcome(test.fault, {}), test.withoutCallback);
        EXPECT_EQ(outcome(test.fault, noteFault()), test.withCallback);
        EXPECT_EQ(outcome(test.fault, ExceptUtil::alsoShown(note(u"tidy"_s))), test.alsoShown);
    }
}

TEST_F(ServiceTest, ACallerMayTellWhatTheServerSaidAndLeaveTheRestToTheRouter)
{
    const std::pair<ErrorMessage, const char *> cases[] = {
        {businessFault("s", "已结"), "failed 已结"},
        {businessFault("s", ""), "failed s"},
        {{"Server.X", "s", "d"}, "failed d"},
        {{TransportFault::RequestTimeout, "s", "d"}, "alert messageId:.* - Client.Error.RequestTimeout"},
        {{"x", "s", "SESSION_INVALID"}, "reconnect"},
        {businessFault("s", "POS_BIZ_DATE_CHANGE"), "new date"},
    };
    ExceptUtil::start();
    for (const auto &[fault, outcome] : cases) {
        logIn();
        PosTableFacade::getCashierData(note(u"success"_s), ExceptUtil::serverFaultsTo([this](const QString &text) {
                                           events.append(u"failed "_s + text);
                                       }));
        answerFault(fault);
        EXPECT_THAT(takeEvents().toStdString(), MatchesRegex(outcome));
    }
}

TEST_F(ServiceTest, FaultToBeShownIsSignalledWithTheTextsThatTheBusCarries)
{
    const auto texts = [](const QString &title, const QString &faultString, const QString &faultDetail) {
        return QStringList{title, faultString, faultDetail}.join(u'|');
    };
    EventLocator::getInstance().registerListener(EventTypes::CLIENT_ERROR_MSG, [&](const CommonEvent &event) {
        const QVariantMap &carried = event.relatedObject;
        events.append(u"bus "_s
                      + texts(carried[u"title"_s].toString(), carried[u"faultString"_s].toString(),
                              carried[u"faultDetail"_s].toString()));
    });
    QObject::connect(&ExceptUtil::notifier(), &FaultNotifier::clientErrorMsg,
                     [&](auto... carried) { events.append(u"signal "_s + texts(carried...)); });
    struct Case {
        ErrorMessage fault;
        FaultCallback callback;
        const char *outcome;
    };
    const Case cases[] = {
        {{"Server.X", "s", "d"}, {}, "bus 提示|s|d - Server.X, signal 提示|s|d - Server.X, alert d - Server.X"},
        {businessFault("s", "已结"), ExceptUtil::alsoShown(note(u"tidy"_s)),
         "tidy, bus 提示|s|已结, signal 提示|s|已结, alert 已结"},
        {{"Server.X", "s", "d"}, noteFault(), "fault"},
        {businessFault("s", "d", "1"), {}, ""},
        {{"x", "s", "SESSION_INVALID"}, {}, "reconnect"},
    };
    for (const Case &test : cases) {
        logIn();
        PosTableFacade::getCashierData({}, test.callback);
        answerFault(test.fault);
        EXPECT_EQ(takeEvents(), test.outcome);
    }
}

TEST_F(ServiceTest, SessionLossBeforeAnyLoginOffersNoReconnect)
{
    LoginFacadeService::loginAppById(make<LoginAppDto>(), "1", {}, noteFault());
    answerCapture(u"fault-session.reply.amf"_s);
    EXPECT_EQ(takeEvents(), "fault");
}

TEST_F(ServiceTest, TimeOutNamesTheCallInItsAlert)
{
    logIn();
    RemoteConn::requestTimeout = 45;
    PosTableFacade::setCashier("2");
    server.next();
    clock.advance(44s);
    EXPECT_EQ(takeEvents(), "maskAdd");

    clock.advance(1s);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_THAT(takeEvents().toStdString(),
                MatchesRegex("maskRemove, alert messageId:.* destination:posTableFacade.setCashier  .+ - "
                             "Client.Error.RequestTimeout"));
}

TEST_F(ServiceTest, ConnectingIsGivenUpAfterFifteenSeconds)
{
    QTcpServer mute; // Never answers the TLS handshake.
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    RemoteConn::endpoint = u"https://127.0.0.1:%1"_s.arg(mute.serverPort());
    logIn();
    PosTableFacade::getCashierData();
    ASSERT_TRUE(waitUntil([&] { return mute.hasPendingConnections(); }));
    clock.advance(15s - 1ms);
    EXPECT_EQ(takeEvents(), "");
    clock.advance(1ms);
    EXPECT_THAT(takeEvents(), HasText("Client.Error.MessageSend"));
}

TEST_F(ServiceTest, ACallLostOnTheWaySendsTheWaiterToTheBillUnlessItOnlyReads)
{
    const std::string readFailed = "未能读取后台数据,请重试";
    RemoteConn::requestTimeout = 45;
    struct Way {
        const char *code;
        std::function<void()> strike; ///< What becomes of the call in flight; none for one that cannot leave.
    };
    const Way ways[] = {
        {"Client.Error.MessageSend", {}},
        {"Channel.Call.Failed", [this] { server.next().reply("", 504); }},
        {"Client.Error.RequestTimeout",
         [this] {
             server.next();
             clock.advance(45s);
         }},
        {"Client.Error.DeliveryInDoubt", [this] { server.next().drop(); }},
        {"Client.Error.DeliveryInDoubt", [this] { server.next().reply("no packet"); }},
        {"Client.Error.DeliveryInDoubt", [this] { server.next().replyResult(Value::array({"of the wrong type"})); }},
    };
    const std::pair<std::function<void(const FaultCallback &)>, bool> calls[] = {
        {[](const FaultCallback &fault) { PosTableFacade::getTableType({}, fault); }, true},
        {[](const FaultCallback &fault) { PosMasterFacade::savePosMaster(make<PosMaster>(), "12", {}, fault); }, false},
    };
    const FaultCallback callbacks[] = {
        {},
        ExceptUtil::alsoShown({}),
        ExceptUtil::serverFaultsTo([this] { events.append(u"failed"_s); }),
        [this](const std::optional<FaultEvent> &fault) {
            events.append(u"told %1 %2%3"_s.arg(fault->message.faultCode.orEmpty(),
                                                fault->message.faultString.orEmpty(),
                                                fault->onlyReads ? u" of a read"_s : QString()));
        },
    };
    const auto hasOutcome = [this] { return !events.filter(QRegularExpression(u"^(alert|told|failed)"_s)).isEmpty(); };
    for (const Way &way : ways) {
        for (const auto &[call, onlyReads] : calls) {
            for (const FaultCallback &callback : callbacks) {
                RemoteConn::endpoint = way.strike ? server.url(u"/pos/messagebroker/amf"_s) : HttpServer::refusingUrl();
                Service::clearChannelSet();
                logIn();
                call(callback);
                if (way.strike)
                    way.strike();
                ASSERT_TRUE(waitUntil(hasOutcome));
                const std::string outcome = takeEvents().toStdString();
                SCOPED_TRACE(outcome);
                EXPECT_THAT(outcome, HasSubstr(way.code));
                EXPECT_EQ(outcome.find(readFailed) != std::string::npos, onlyReads);
                EXPECT_EQ(outcome.ends_with(" of a read"), onlyReads && outcome.find("told") != std::string::npos);
            }
        }
    }
}

TEST_F(ServiceTest, FailureOfASupersededRequestIsStillShown)
{
    logIn();
    Lifetime request;
    for (const bool isAlsoShown : {false, true}) {
        const auto onFault = note(u"fault"_s);
        PosTableFacade::getCashierData({}, isAlsoShown ? ExceptUtil::alsoShown({request, onFault})
                                                       : FaultCallback(request, onFault));
        request.renew();
        answerCapture(u"fault-business.reply.amf"_s);
        EXPECT_THAT(takeEvents(), AllOf(HasText("alert"), Not(HasText("fault"))));
    }
}

TEST_F(ServiceTest, ReplyOfTheWrongTypeIsAFaultOfItsCall)
{
    logIn();
    PosMasterFacade::savePosMaster(make<PosMaster>(), "12", note(u"success"_s), noteFault());
    answer(Value::array({"no text"}));
    EXPECT_EQ(takeEvents(), "maskAdd, maskRemove, fault");

    PosTableFacade::getPosPccode(note(u"success"_s));
    answer(Value::array({"no outlet"}));
    EXPECT_THAT(events, ElementsAre("maskAdd", "maskRemove", HasText("Client.Error.DeliveryInDoubt")));
}

TEST_F(ServiceTest, ErrorInASuccessCallbackIsNoFaultOfTheCall)
{
    logIn();
    PosTableFacade::getPosPccode([] { throw WireTypeError(u"x"_s, 1); }, noteFault());
    answer();
    EXPECT_THAT(events, ElementsAre("maskAdd", "maskRemove", HasText("alert")));
}

TEST_F(ServiceTest, ExitWorkStationBypassesGateMaskAndRouter)
{
    WorkStationStatusFacadeService::exitWorkStation();
    const RemotingMessage call = answerFault(businessFault("s", "POS_BIZ_DATE_CHANGE"));
    EXPECT_EQ(call.operation, "exitWorkStation");
    EXPECT_EQ(header(call, u"flex.messaging.request.time"), Value());
    EXPECT_EQ(takeEvents(), "");
}

} // namespace
} // namespace zebo::test
