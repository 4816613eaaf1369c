/*
 * Checks in which order the two server contexts are asked and when the search ends. A local server
 * writes each request into a list, and the callbacks add the outcome to the same list, so one
 * string shows the calls, their order and the result.
 */
#include "workflow/config/ContextProbe.h"

#include "support/HttpServer.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

using Method = ContextProbe::Method;

TEST(ContextProbe, AsksVarnelOnlyWhenPosGivesNoAnswerThatCounts)
{
    const auto onlyOk = [](const ContextProbe::Answer &answer) { return answer.reply.status == 200; };
    // Method and `counts` apply to pos alone: varnel is asked by GET, and its 204 is accepted
    // where the same status from pos was not.
    const ContextProbe::Asking byForm{.method = Method::PostForm, .counts = onlyOk};
    // Without a `counts` of its own, a 204 or 203 is an answer, a 404 or 500 is not.
    const struct {
        ContextProbe::Asking pos;
        int posStatus;
        int varnelStatus;
        const char *outcome;
    } cases[] = {
        {byForm, 200, 200, "POST /pos/TestServlet, pos"},
        {byForm, 204, 204, "POST /pos/TestServlet, GET /varnel/TestServlet, varnel"},
        {{}, 204, 200, "GET /pos/TestServlet, pos"},
        {{}, 404, 203, "GET /pos/TestServlet, GET /varnel/TestServlet, varnel"},
        {{}, 404, 500, "GET /pos/TestServlet, GET /varnel/TestServlet, unreachable"},
    };
    for (const auto &[pos, posStatus, varnelStatus, outcome] : cases) {
        HttpServer server;
        QStringList seen;
        server.handler = [&](const HttpExchange &exchange) {
            seen.append(QString::fromUtf8(exchange.method + ' ' + exchange.target));
            exchange.reply({}, exchange.target.startsWith("/pos/") ? posStatus : varnelStatus);
        };
        ContextProbe::ask([&] { return server.url(u"/"_s); }, pos,
                          [&](const ContextProbe::Answer &answer) { seen.append(answer.context); },
                          [&] { seen.append(u"unreachable"_s); });
        ASSERT_TRUE(waitForQuietNetwork());
        EXPECT_EQ(seen.join(u", "), outcome);
    }
}

TEST(ContextProbe, AsksNoFurtherOnceItsCallbacksAreGone)
{
    HttpServer server;
    Lifetime probe;
    int calls = 0;
    ContextProbe::ask([&] { return server.url(u"/"_s); }, {}, {probe, [&] { ++calls; }}, {probe, [&] { ++calls; }});
    const HttpExchange &pos = server.next();
    // Both callbacks are tied to `probe`. Without the renewal, the 404 would send the search on to
    // varnel as a second request.
    probe.renew();
    pos.reply({}, 404);
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(server.requests.size(), 1U);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace zebo::test
