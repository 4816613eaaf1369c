#include "platform/HttpClient.h"

#include "support/HttpServer.h"
#include "support/Test.h"

namespace zebo::test {

namespace {

using Reason = HttpFailure::Reason;

class Http : public testing::Test {
protected:
    void get(const HttpRequest &request) { HttpClient::get(request, onReply, onFailure); }
    void post(const HttpRequest &request, const FormFields &fields)
    {
        HttpClient::postForm(request, fields, onReply, onFailure);
    }

    /// Waits for the one outcome of the request in flight.
    template <class Outcome>
    Outcome outcome()
    {
        EXPECT_TRUE(waitForQuietNetwork());
        EXPECT_EQ(outcomes.size(), 1U);
        return std::get<Outcome>(std::exchange(outcomes, {}).at(0));
    }

    /// Leaves a connection open, and answers its number.
    int openConnection()
    {
        get({server.url()});
        const HttpExchange &exchange = server.next();
        exchange.reply("");
        outcome<HttpReply>();
        return exchange.connection;
    }

    ManualClock clock;
    HttpServer server;
    std::vector<std::variant<HttpReply, HttpFailure>> outcomes;
    Callback<HttpReply> onReply = [this](const HttpReply &reply) { outcomes.emplace_back(reply); };
    Callback<HttpFailure> onFailure = [this](const HttpFailure &failure) { outcomes.emplace_back(failure); };
};

TEST_F(Http, PostsAFormWithItsHeaders)
{
    post({.url = server.url(u"/pos/loginCenter"_s), .headers = {{"Cache-Control", "no-cache"}}},
         {{u"userName"_s, u"王"_s}, {u"password"_s, u"a+b &c=%41"_s}});
    const HttpExchange &exchange = server.next();
    EXPECT_EQ(exchange.method + ' ' + exchange.target, "POST /pos/loginCenter");
    EXPECT_EQ(exchange.headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(exchange.headers["cache-control"], "no-cache");
    EXPECT_EQ(exchange.body, "userName=%E7%8E%8B&password=a%2Bb%20%26c%3D%2541");
    exchange.reply("令牌");
    EXPECT_EQ(outcome<HttpReply>().text(), u"令牌"_s);
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(Http, ForgottenCookiesStayForgottenWhateverAnAnswerUnderWayBrings)
{
    get({server.url()});
    server.next().reply("", 200, {{"Set-Cookie", "JSESSIONID=one; Path=/"}});
    outcome<HttpReply>();
    get({server.url()});
    const HttpExchange &late = server.next();
    EXPECT_EQ(late.headers["cookie"], "JSESSIONID=one");

    HttpClient::clearCookies();
    late.reply("", 200, {{"Set-Cookie", "JSESSIONID=two; Path=/"}});
    outcome<HttpReply>();
    get({server.url()});
    EXPECT_FALSE(server.next().headers.contains("cookie"));
}

TEST_F(Http, LargeBodiesTravelWholeWithinTheBound)
{
    QByteArray body;
    for (int i = 0; i < 200'000; ++i)
        body += QByteArray::number(i);
    server.handler = [](const HttpExchange &exchange) { exchange.reply(exchange.body); };

    HttpClient::post({.url = server.url(), .maxReplySize = body.size()}, "text/plain", body, onReply, onFailure);
    EXPECT_TRUE(outcome<HttpReply>().body == body);
    HttpClient::post({.url = server.url(), .maxReplySize = body.size() - 1}, "text/plain", body, onReply, onFailure);
    EXPECT_EQ(outcome<HttpFailure>().reason, Reason::Broken);
}

TEST_F(Http, OnlyHttpAddressesAreRequested)
{
    for (const QString &url : {u""_s, u"127.0.0.1/pos"_s, u"file://"_s + dataPath(u"tls/trusted.pem"_s)}) {
        get({url});
        EXPECT_TRUE(outcomes.empty()) << "the callback must not run inside the request";
        EXPECT_EQ(outcome<HttpFailure>().reason, Reason::NotSent);
    }
}

TEST_F(Http, AGetFollowsRedirectsButNotOutOfTlsOrForEver)
{
    get({server.url(u"/old"_s)});
    server.next().reply("moved", 302, {{"Location", "/new"}});
    server.next().reply("here");
    EXPECT_EQ(outcome<HttpReply>().body, "here");

    HttpServer secure(HttpServer::TrustedTls);
    get({secure.url()});
    secure.next().reply("", 302, {{"Location", server.url().toUtf8()}});
    EXPECT_EQ(outcome<HttpFailure>().status, 302);
    ASSERT_EQ(server.requests.size(), 2U);
    EXPECT_EQ(server.requests[1].target, "/new");

    server.handler = [](const HttpExchange &exchange) { exchange.reply("", 301, {{"Location", "/again"}}); };
    get({server.url()});
    EXPECT_EQ(outcome<HttpFailure>().status, 301);
}

TEST_F(Http, NothingSendsAPostAgain)
{
    const QString urlWithCredentials = server.url().replace(u"//"_s, u"//user:secret@"_s);
    const std::function<void(const HttpExchange &)> provocations[]{
        [](const HttpExchange &exchange) { exchange.drop(); },
        [](const HttpExchange &exchange) { exchange.socket->abort(); },
        [](const HttpExchange &exchange) {
            exchange.reply("why", 302, {{"Location", "/elsewhere"}});
        },
        [](const HttpExchange &exchange) {
            exchange.reply("why", 307, {{"Location", "/elsewhere"}});
        },
        [](const HttpExchange &exchange) {
            exchange.reply("why", 401, {{"WWW-Authenticate", "Basic realm=\"x\""}});
        },
    };
    for (const FormFields &fields : {FormFields{{u"a"_s, u"1"_s}}, FormFields()}) {
        for (const auto &provoke : provocations) {
            SCOPED_TRACE(testing::Message() << fields.size() << " fields, case " << &provoke - provocations);
            server.requests.clear();
            server.handler = [](const HttpExchange &exchange) { exchange.reply(""); };
            post({urlWithCredentials}, fields);
            outcome<HttpReply>();

            server.handler = provoke;
            post({urlWithCredentials}, fields);
            EXPECT_NE(outcome<HttpFailure>().reason, Reason::NotSent);
            ASSERT_EQ(server.requests.size(), 2U);
            EXPECT_EQ(server.requests[0].connection, server.requests[1].connection);
        }
    }
}

TEST_F(Http, AConnectionThatHasLainIdleIsNotTrusted)
{
    const int first = openConnection();
    clock.advance(1s);
    EXPECT_EQ(openConnection(), first);
    clock.advance(4s);
    EXPECT_NE(openConnection(), first);
}

TEST_F(Http, APostAfterTheServerEndedTheConnectionGoesOverANewOne)
{
    server.handler = [](const HttpExchange &exchange) {
        exchange.reply("", 200, {{"Connection", "close"}});
        exchange.drop();
    };
    for (int i = 0; i < 5; ++i) {
        post({server.url()}, {{u"a"_s, u"1"_s}});
        outcome<HttpReply>();
    }
    EXPECT_EQ(server.requests.size(), 5U);
}

TEST_F(Http, TrafficHoldsOffTheIdleTimeoutAndShowsAsProgress)
{
    HttpClient::setIdleTimeout(45s);
    std::pair<qint64, qint64> progress;
    get({.url = server.url(), .progress = [&](qint64 received, qint64 total) { progress = {received, total}; }});
    const HttpExchange &exchange = server.next();
    exchange.write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
    for (const qint64 received : {3, 6}) {
        clock.advance(44s);
        exchange.write("abc");
        ASSERT_TRUE(waitUntil([&] { return progress == std::pair(received, 10LL); }));
    }
    clock.advance(44s);
    EXPECT_EQ(HttpClient::requestsInFlight(), 1);
    clock.advance(1s);
    EXPECT_EQ(outcome<HttpFailure>().reason, Reason::TimedOut);
}

TEST_F(Http, AnErrorOfACallbackEndsInTheUncaughtErrorHandler)
{
    const UncaughtErrors errors;
    HttpClient::get(
        {server.url()}, [] { throw Error(u"reply"_s); }, onFailure);
    server.next().reply("");
    ASSERT_TRUE(waitForQuietNetwork());
    HttpClient::get({}, onReply, [] { throw Error(u"failure"_s); });
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(errors.messages, QStringList({u"reply"_s, u"failure"_s}));
    EXPECT_TRUE(outcomes.empty());
}

} // namespace

} // namespace zebo::test
