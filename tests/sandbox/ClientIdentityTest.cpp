/*
 * Checks how a device gets its client identity and what the hotel makes of a call that carries
 * another one. Each test runs once with the login kept on the identity and once with it kept on
 * the HTTP session. The tests log in through the fixture, then read the headers that the hotel
 * recorded or send a call with a header of their own choice.
 */
#include "AtTheHotel.h"
#include "platform/HttpClient.h"
#include "platform/RemotingProtocol.h"
#include "remote/facade/PosTableFacade.h"
#include "workflow/login/Reconnect.h"

namespace zebo::test {
namespace {

using amf::Value;

/// Where the hotel keeps the login: on the client identity (true) or on the HTTP session.
class ClientIdentity : public AtTheHotel, public testing::WithParamInterface<bool> {
protected:
    ClientIdentity()
        : AtTheHotel({.loginOnClient = GetParam()})
    {
    }

    /// Of the device's last call.
    Text identity() const { return hotel.calls().last().headers[remoting::ClientIdHeader].toText(); }

    /// Makes a call that carries the identity, over the device's session, and answers the detail of its fault;
    /// absent when it succeeds.
    Text detailOfCallAs(const QString &clientId) const
    {
        // The request is put together by hand because a call through a facade carries the device's
        // own identity, and this one must carry whatever the test passes in.
        const remoting::Request request{{u"posTableFacade"_s,
                                         u"getTableType"_s,
                                         {},
                                         {{remoting::ClientIdHeader, clientId}},
                                         remoting::newMessageId()}};
        std::optional<remoting::Reply> reply;
        HttpClient::post(
            {hotel.endpoint()}, remoting::ContentType, remoting::writeRequest(request),
            [&](const HttpReply &http) { reply = remoting::readReply(request, http.body); },
            [&](const HttpFailure &failure) { ADD_FAILURE() << failure.text.toStdString(); });
        // A transport failure adds its text but sets no reply, so the wait runs out and value()
        // below throws.
        EXPECT_TRUE(waitUntil([&] { return reply.has_value(); }));
        EXPECT_EQ(reply.value().headers.clientId, Text()) << "Only a ping is handed an identity.";
        // A fault that has no detail is answered as "no detail", which keeps the absent text free
        // to mean success.
        if (const auto *fault = std::get_if<FaultEvent>(&reply->answer))
            return fault->message.faultDetail.valueOr(u"no detail"_s);
        EXPECT_TRUE(std::holds_alternative<ResultEvent>(reply->answer));
        return {};
    }
};

TEST_P(ClientIdentity, IsHandedOutByAPingAndEveryLaterCallCarriesIt)
{
    beginShift();
    const QList<sandbox::Call> calls = hotel.calls();
    const auto ping = std::ranges::find(calls, sandbox::PingCall, &sandbox::Call::operation);
    ASSERT_NE(ping, calls.end());
    // The device has no identity yet when it pings, so it sends the placeholder; the exact
    // comparison also rules out further headers.
    EXPECT_EQ(ping->headers, Value::object({{remoting::ClientIdHeader, remoting::NoClientId}}));
    EXPECT_EQ(hotel.calls(sandbox::PingCall).size(), 1);

    const Text own = identity();
    EXPECT_NE(own.orEmpty(), remoting::NoClientId);
    // The distance from the ping to the end counts the ping itself: 3 is the ping and two calls
    // after it. A call added to beginShift changes this number.
    EXPECT_EQ(std::ssize(calls) - (ping - calls.begin()), 3) << "loginAppById and setCashier follow";
    for (auto call = ping + 1; call != calls.end(); ++call)
        EXPECT_EQ(call->headers[remoting::ClientIdHeader].toText(), own) << call->operation.toStdString();

    EXPECT_EQ(detailOfCallAs(own.orEmpty()), Text());
    // With the login on the identity, a call under a foreign one counts as not logged in. With the
    // login on the session, the same call passes, since it still travels over the device's
    // session.
    const Text withoutIt = GetParam() ? Text(u"SESSION_INVALID"_s) : Text();
    EXPECT_EQ(detailOfCallAs(remoting::NoClientId), withoutIt);
    EXPECT_EQ(detailOfCallAs(u"3F2504E0-4F89-11D3-9A0C-0305E82C3301"_s), withoutIt);
}

TEST_P(ClientIdentity, ArrivingOverAnotherLiveSessionIsADuplicateSessionFromWhichAReconnectRecovers)
{
    beginShift();
    // Affects the next call only, so it has to stand directly before the call that is meant to be
    // refused.
    hotel.startNewSessionNext();
    const ErrorMessage fault = attempt(PosTableFacade::getTableType).fault.value();
    EXPECT_EQ(fault.faultCode, "Server.Processing.DuplicateSessionDetected");
    EXPECT_EQ(fault.faultDetail, Text());

    std::optional<QString> end;
    // Both callbacks fill the same variable, so a failed reconnect ends the wait too and shows its
    // text in the comparison below.
    reconnect([&] { end = u"restored"_s; }, [&](const QString &text) { end = text; });
    ASSERT_TRUE(waitUntil([&] { return end.has_value(); }));
    EXPECT_EQ(end, u"restored"_s);
    // One ping belongs to the login and the other to the reconnect.
    EXPECT_EQ(hotel.calls(sandbox::PingCall).size(), 2);
    EXPECT_EQ(refusal(PosTableFacade::getTableType), "");
}

INSTANTIATE_TEST_SUITE_P(, ClientIdentity, testing::Bool(),
                         [](const auto &info) { return info.param ? "LoginOnClient" : "LoginOnSession"; });

} // namespace
} // namespace zebo::test
