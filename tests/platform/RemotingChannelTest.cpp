#include "platform/RemotingChannel.h"

#include "amf/Packet.h"
#include "platform/HttpClient.h"
#include "support/HttpServer.h"
#include "support/Test.h"

#include <ranges>

namespace zebo::test {

using amf::Value;

namespace {

const QString Path = u"/pos/messagebroker/amf"_s;

class Channel : public testing::Test {
protected:
    RemotingMessage call() { return call(channel); }
    RemotingMessage call(RemotingChannel over)
    {
        return over.send(
            {u"posTableFacade"_s, u"setCashier"_s, {"2"}}, 600s,
            [this](const ResultEvent &event) { outcomes.emplace_back(event); },
            [this](const FaultEvent &event) { outcomes.emplace_back(event); });
    }

    /// Waits for the one outcome of the call in flight.
    template <class Event>
    Event outcome()
    {
        EXPECT_TRUE(waitForQuietNetwork());
        EXPECT_EQ(outcomes.size(), 1U);
        return std::get<Event>(std::exchange(outcomes, {}).at(0));
    }

    Text faultCode() { return outcome<FaultEvent>().message.faultCode; }

    static Value headersOf(const HttpExchange &exchange) { return Value::object(exchange.call().message.headers); }

    ManualClock clock;
    HttpServer server;
    RemotingChannel channel{server.url(Path), 15s};
    std::vector<std::variant<ResultEvent, FaultEvent>> outcomes;
};

TEST_F(Channel, SendsACallAsTheBrokerAcceptsItAndReadsTheBrokersAnswers)
{
    const QByteArray captured = dataFile(u"wire/date.request.amf"_s);
    EXPECT_EQ(remoting::writeRequest(remoting::readRequest(captured)).toHex(), captured.toHex());

    const RemotingMessage token = call();
    const HttpExchange &exchange = server.next();
    EXPECT_EQ(exchange.method + ' ' + exchange.target, "POST " + Path.toUtf8());
    EXPECT_EQ(exchange.headers["content-type"], "application/x-amf");
    EXPECT_EQ(exchange.call().message.operation, u"setCashier"_s);
    EXPECT_EQ(exchange.call().message.messageId, token.messageId);
    exchange.replyCapture(u"date.reply.amf"_s);
    const auto result = outcome<ResultEvent>();
    EXPECT_EQ(result.result, QDateTime(QDate(2021, 3, 6), QTime(16, 0), Qt::UTC));
    EXPECT_EQ(result.token.value().messageId, token.messageId);
    EXPECT_EQ(result.timestamp, 1798292181991.0);
    EXPECT_EQ(result.size, 271);

    EXPECT_NE(call().messageId, token.messageId);
    server.next().replyCapture(u"fault-business.reply.amf"_s);
    const auto fault = outcome<FaultEvent>();
    EXPECT_EQ(fault.message.faultCode, "1");
    EXPECT_EQ(fault.message.faultString, "账单已结,不能送单");
    EXPECT_EQ(fault.message.faultDetail, Text());
    EXPECT_EQ(fault.message.extendedData[u"from"], "QX");
    EXPECT_EQ(fault.token.value().destination, u"posTableFacade"_s);
}

TEST_F(Channel, TheSessionOfAPlainRequestServesTheCallsAndTheOtherWayRound)
{
    HttpClient::postForm({server.url(u"/pos/loginCenter"_s)}, {}, {}, {});
    server.next().reply("token", 200, {{"Set-Cookie", "JSESSIONID=one; Path=/pos; HttpOnly"}});
    ASSERT_TRUE(waitForQuietNetwork());
    clock.advance(1min);

    call();
    const HttpExchange &exchange = server.next();
    EXPECT_EQ(exchange.headers["cookie"], "JSESSIONID=one");
    exchange.reply(remoting::writeResult(exchange.call(), {}), 200, {{"Set-Cookie", "JSESSIONID=two; Path=/pos"}});
    outcome<ResultEvent>();

    HttpClient::get({server.url(u"/pos/TestServlet"_s)}, {}, {});
    EXPECT_EQ(server.next().headers["cookie"], "JSESSIONID=two");
}

TEST_F(Channel, KeepsTheLatestGatewaySuffixBehindThePath)
{
    call();
    server.next().replyCapture(u"fault-duplicate-session.reply.amf"_s);
    outcome<FaultEvent>();

    const auto nextTarget = [&](const Text &suffix) {
        call();
        const HttpExchange &exchange = server.next();
        exchange.reply(remoting::writeResult(exchange.call(), {}, {.appendToGatewayUrl = suffix}));
        outcome<ResultEvent>();
        return QString::fromUtf8(exchange.target);
    };
    EXPECT_EQ(nextTarget(";jsessionid=2"), Path + u";jsessionid=node0y695jbvuyq4neo7jeg0nygd3.node0"_s);
    EXPECT_EQ(nextTarget({}), Path + u";jsessionid=2"_s);
    EXPECT_EQ(nextTarget({}), Path + u";jsessionid=2"_s);
}

TEST_F(Channel, PingsForAClientIdentityThatEveryLaterCallCarries)
{
    server.answersPings = false;
    RemotingChannel::setUserText("{}");
    call();
    const HttpExchange &ping = server.next();
    const amf::Packet::Body body = amf::readPacket(ping.body).bodies.at(0);
    const Value &message = body.value[0];
    EXPECT_EQ(body.response, u"/1"_s);
    EXPECT_EQ(message.className(), u"flex.messaging.messages.CommandMessage"_s);
    EXPECT_EQ(message[u"operation"].kind(), Value::Kind::Integer);
    EXPECT_EQ(message[u"operation"], 5);
    EXPECT_EQ(message[u"destination"], "");
    EXPECT_EQ(message[u"body"], Value::object(amf::Members()));
    EXPECT_EQ(message[u"headers"], Value::object({{u"DSId"_s, "nil"}}));
    EXPECT_EQ(message[u"clientId"], Value());
    EXPECT_EQ(message[u"timestamp"], 0);
    EXPECT_EQ(message[u"timeToLive"], 0);
    EXPECT_THAT(message[u"messageId"].toText().orEmpty().toStdString(), testing::MatchesRegex("[0-9A-F-]{36}"));
    ping.reply(remoting::writeResult(ping.call(), {}, {.appendToGatewayUrl = ";jsessionid=S", .clientId = "ID"}));

    const auto nextCall = [&] {
        const HttpExchange &exchange = server.next();
        EXPECT_FALSE(exchange.isPing());
        exchange.replyResult({});
        outcome<ResultEvent>();
        return exchange;
    };
    const HttpExchange first = nextCall();
    EXPECT_EQ(first.call().response, u"/2"_s);
    EXPECT_EQ(first.target, Path + u";jsessionid=S"_s);
    const Value withIdentity = Value::object({{u"DSId"_s, "ID"}, {u"userText"_s, "{}"}});
    EXPECT_EQ(headersOf(first), withIdentity);
    call();
    EXPECT_EQ(headersOf(nextCall()), withIdentity);

    // A new channel asks again. A server that hands out no identity is asked once.
    RemotingChannel::setUserText({});
    channel = RemotingChannel(server.url(Path));
    call();
    server.next().replyResult({});
    EXPECT_EQ(headersOf(nextCall()), Value::object({{u"DSId"_s, "nil"}}));
    call();
    EXPECT_EQ(headersOf(nextCall()), Value::object({{u"DSId"_s, "nil"}}));
    EXPECT_EQ(std::ranges::count_if(server.requests, &HttpExchange::isPing), 2);
}

TEST_F(Channel, CallsMadeDuringThePingWaitForItAndLeaveInTheirOrder)
{
    server.answersPings = false;
    const RemotingMessage first = call();
    const RemotingMessage second = call();
    const HttpExchange &ping = server.next();
    ASSERT_TRUE(ping.isPing());
    ping.reply(remoting::writeResult(ping.call(), {}, {.clientId = "ID"}));
    for (int i = 0; i < 2; ++i)
        server.next().replyResult({});
    ASSERT_TRUE(waitForQuietNetwork());

    ASSERT_EQ(server.requests.size(), 3U);
    std::map<QString, QString> responses;
    for (const HttpExchange &exchange : server.requests | std::views::drop(1)) {
        EXPECT_EQ(headersOf(exchange), Value::object({{u"DSId"_s, "ID"}}));
        responses[exchange.call().message.messageId] = exchange.call().response;
    }
    EXPECT_EQ(responses[first.messageId], u"/2"_s);
    EXPECT_EQ(responses[second.messageId], u"/3"_s);
    EXPECT_EQ(outcomes.size(), 2U);
}

TEST_F(Channel, AFailedPingFailsTheCallsThatWaitedForItWithoutSendingThem)
{
    using Answer = std::function<void(const HttpExchange &)>;
    const std::pair<Answer, const char *> cases[]{
        {[](const auto &ping) { ping.reply(remoting::writeResult(ping.call(), {}), 500); }, "Channel.Call.Failed"},
        {[](const auto &ping) { ping.drop(); }, "Client.Error.DeliveryInDoubt"},
        {[](const auto &ping) { ping.reply("<html>"); }, "Client.Error.DeliveryInDoubt"},
        {[](const auto &ping) {
             ping.replyFault({"Server.Processing", "s", "SESSION_INVALID"});
         },
         "SESSION_INVALID"},
        {[this](const auto &) { clock.advance(600s); }, "Client.Error.RequestTimeout"},
    };
    server.answersPings = false;
    for (const auto &[answer, reason] : cases) {
        SCOPED_TRACE(reason);
        const size_t requestCount = server.requests.size();
        channel = RemotingChannel(server.url(Path), 15s);
        call();
        call();
        const HttpExchange &ping = server.next();
        ASSERT_TRUE(ping.isPing());
        answer(ping);
        ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 2; }));
        for (const auto &event : std::exchange(outcomes, {})) {
            const ErrorMessage &fault = std::get<FaultEvent>(event).message;
            EXPECT_EQ(fault.faultCode, "Client.Error.MessageSend");
            EXPECT_THAT(fault.faultDetail.orEmpty(),
                        testing::AllOf(HasText(u"ping"_s), HasText(QString::fromUtf8(reason))));
        }
        ASSERT_TRUE(waitForQuietNetwork());
        EXPECT_EQ(server.requests.size(), requestCount + 1);
    }

    call();
    EXPECT_TRUE(server.next().isPing());
}

TEST_F(Channel, ACallThatWaitsForThePingOfAClosedChannelNeverLeaves)
{
    server.answersPings = false;
    call();
    const HttpExchange &ping = server.next();
    channel.close();
    ping.reply(remoting::writeResult(ping.call(), {}, {.clientId = "OLD"}));
    const ErrorMessage fault = outcome<FaultEvent>().message;
    EXPECT_EQ(fault.faultCode, "Client.Error.MessageSend");
    EXPECT_THAT(fault.faultDetail.orEmpty(), HasText(u"cleared"_s));
    EXPECT_EQ(server.requests.size(), 1U);
}

TEST_F(Channel, EveryCallThatWaitedForAFailedPingIsToldThoughTheFirstThrows)
{
    server.answersPings = false;
    int told = 0;
    for (int i = 0; i < 2; ++i)
        channel.send(
            {u"posTableFacade"_s, u"setCashier"_s, {"2"}}, 600s, [](const ResultEvent &) {},
            [&](const FaultEvent &) {
                ++told;
                throw Error(u"shown"_s);
            });
    const UncaughtErrors errors;
    server.next().drop();
    ASSERT_TRUE(waitUntil([&] { return told == 2; }));
    EXPECT_THAT(errors.messages, testing::ElementsAre("shown", "shown"));
}

TEST_F(Channel, APingForACallWithoutATimeOutHasTheChannelsOwn)
{
    server.answersPings = false;
    channel = RemotingChannel(server.url(Path), 15s, 60s);
    channel.send(
        {u"workStationStatusFacadeService"_s, u"exitWorkStation"_s, {}}, 0ms,
        [this](const ResultEvent &event) { outcomes.emplace_back(event); },
        [this](const FaultEvent &event) { outcomes.emplace_back(event); });
    ASSERT_TRUE(server.next().isPing());
    clock.advance(60s);
    EXPECT_THAT(outcome<FaultEvent>().message.faultDetail.orEmpty(), HasText(u"Client.Error.RequestTimeout"_s));
}

TEST_F(Channel, ManyCallsAreInFlightAtOnceAndOutliveTheirChannel)
{
    constexpr size_t Count = 10;
    for (size_t i = 0; i < Count; ++i)
        call(RemotingChannel(server.url(Path)));
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == Count; }));
    for (auto exchange = server.requests.rbegin(); exchange != server.requests.rend(); ++exchange)
        exchange->replyResult(exchange->call().message.messageId);

    ASSERT_TRUE(waitForQuietNetwork());
    ASSERT_EQ(outcomes.size(), Count);
    for (const auto &event : outcomes)
        EXPECT_EQ(std::get<ResultEvent>(event).result, std::get<ResultEvent>(event).token->messageId);
}

TEST_F(Channel, TellsTheWaysInWhichAnAnswerGoesWrong)
{
    using Answer = std::function<void(const HttpExchange &)>;
    const auto misaddressed = [](QString remoting::Request::*response) {
        return [=](const HttpExchange &exchange) {
            remoting::Request other = exchange.call();
            (response ? other.*response : other.message.messageId) += u'0';
            exchange.reply(remoting::writeResult(other, true));
        };
    };
    const auto result = [](const HttpExchange &exchange) { return remoting::writeResult(exchange.call(), true); };
    const std::pair<Answer, const char *> cases[]{
        {[&](const auto &exchange) { exchange.reply(result(exchange), 500); }, "Channel.Call.Failed"},
        {[&](const auto &exchange) { exchange.reply(result(exchange), 202); }, "Channel.Call.Failed"},
        {[&](const auto &exchange) {
             exchange.reply("", 302, {{"Location", "/portal"}});
         },
         "Channel.Call.Failed"},
        {[&](const auto &exchange) {
             exchange.reply("", 401, {{"WWW-Authenticate", "Basic"}});
         },
         "Channel.Call.Failed"},
        {[&](const auto &exchange) { exchange.reply(""); }, "Client.Error.DeliveryInDoubt"},
        {[&](const auto &exchange) { exchange.reply(result(exchange).chopped(1)); }, "Client.Error.DeliveryInDoubt"},
        {[&](const auto &exchange) {
             exchange.write("HTTP/1.1 200 OK\r\nContent-Length: 9999\r\n\r\n" + result(exchange));
             exchange.drop();
         },
         "Client.Error.DeliveryInDoubt"},
        {[&](const auto &exchange) { exchange.reply(amf::writePacket({})); }, "Server.Acknowledge.Failed"},
        {misaddressed(&remoting::Request::response), "Server.Acknowledge.Failed"},
        {misaddressed(nullptr), "Server.Acknowledge.Failed"},
    };
    for (const auto &[answer, code] : cases) {
        call();
        answer(server.next());
        EXPECT_EQ(faultCode(), code) << "call " << server.requests.size();
    }
    EXPECT_EQ(server.requests.size(), std::size(cases));
}

TEST_F(Channel, ACallLeavesTheDeviceAtMostOnce)
{
    call();
    server.next().replyResult({});
    outcome<ResultEvent>();

    server.handler = [](const HttpExchange &exchange) { exchange.drop(); };
    call();
    const auto fault = outcome<FaultEvent>();
    EXPECT_EQ(fault.message.faultCode, "Client.Error.DeliveryInDoubt");
    EXPECT_THAT(fault.message.faultString.orEmpty(), HasText(u"核对账单"_s));
    ASSERT_EQ(server.requests.size(), 2U);
    EXPECT_EQ(server.requests[0].connection, server.requests[1].connection);
}

TEST_F(Channel, ARefusedConnectionSendsNothing)
{
    call(RemotingChannel(HttpServer::refusingUrl()));
    EXPECT_EQ(faultCode(), "Client.Error.MessageSend");
}

TEST_F(Channel, GivesUpConnectingAfterItsTimeout)
{
    QTcpServer mute; // Never answers the TLS handshake.
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    call(RemotingChannel(u"https://127.0.0.1:%1"_s.arg(mute.serverPort()), 15s));
    ASSERT_TRUE(waitUntil([&] { return mute.hasPendingConnections(); }));
    clock.advance(15s - 1ms);
    EXPECT_TRUE(outcomes.empty());
    clock.advance(1ms);
    EXPECT_EQ(faultCode(), "Client.Error.MessageSend");
}

TEST_F(Channel, ACallReportedAsNotSentNeverArrives)
{
    call();
    server.next().replyResult({});
    outcome<ResultEvent>();

    call(); // The connection stands, but the event loop does not get to send before the time is up.
    clock.advance(15s);
    EXPECT_EQ(faultCode(), "Client.Error.MessageSend");
    ASSERT_TRUE(waitUntil([&] { return !server.requests[0].socket; }));
    EXPECT_EQ(server.requests.size(), 1U);
}

TEST_F(Channel, ACallThatHasLeftWaitsForTheRequestTimeoutAndIgnoresALateReply)
{
    call();
    const HttpExchange &exchange = server.next();
    clock.advance(600s - 1ms);
    EXPECT_TRUE(outcomes.empty());
    clock.advance(1ms);
    exchange.replyResult({});
    ASSERT_TRUE(waitUntil([&] { return !exchange.socket; }));

    const auto fault = outcome<FaultEvent>();
    EXPECT_EQ(fault.message.faultCode, "Client.Error.RequestTimeout");
    EXPECT_THAT(fault.message.faultString.orEmpty(), HasText(u"核对账单"_s));
}

TEST_F(Channel, SpeaksTlsInAnyLetterCaseAndOnlyToTheCertifiedServer)
{
    HttpServer trusted(HttpServer::TrustedTls);
    call(RemotingChannel(trusted.url().toUpper() + Path));
    trusted.next().replyResult("secret");
    EXPECT_EQ(outcome<ResultEvent>().result, "secret");

    HttpServer untrusted(HttpServer::UntrustedTls);
    const QString underAnotherName = trusted.url(Path).replace(u"127.0.0.1"_s, u"localhost"_s);
    for (const QString &endpoint : {untrusted.url(Path), underAnotherName}) {
        call(RemotingChannel(endpoint));
        const ErrorMessage fault = outcome<FaultEvent>().message;
        EXPECT_EQ(fault.faultCode, "Client.Error.MessageSend");
        EXPECT_THAT(fault.faultDetail.orEmpty(), HasText(u"SSL"_s));
    }
    EXPECT_EQ(trusted.requests.size() + untrusted.requests.size(), 1U);
}

} // namespace

} // namespace zebo::test
