#pragma once

#include "base/Clock.h"
#include "platform/HttpClient.h"
#include "platform/RemotingEvents.h"

namespace zebo {

/// The faults that the channel itself gives.
namespace TransportFault {

/// Nothing left the device: refused, unreachable, connect time-out, certificate not trusted.
inline const QString MessageSend = u"Client.Error.MessageSend"_s;
/// The HTTP status was not 200.
inline const QString CallFailed = u"Channel.Call.Failed"_s;
/// The request left, and no reply came within the request time-out.
inline const QString RequestTimeout = u"Client.Error.RequestTimeout"_s;
/// The connection broke after the request left, or the reply cannot be read.
inline const QString DeliveryInDoubt = u"Client.Error.DeliveryInDoubt"_s;
/// A readable reply does not answer the request.
inline const QString AcknowledgeFailed = u"Server.Acknowledge.Failed"_s;

/// What the waiter is told about one of the five codes; absent for any other code. A call that changes the server may
/// have been carried out when its reply is lost, and the waiter is sent to look at the bill; one that only reads
/// changed nothing, and may simply be made again.
Text textOf(const Text &faultCode, bool onlyReads = false);

/// The code of a request that failed on its way: any of the five but `AcknowledgeFailed`.
QString codeOf(HttpFailure::Reason reason);

} // namespace TransportFault

/// Sends remote calls to one AMF endpoint, each as one HTTP POST that leaves the device at most once.
///
/// The endpoint's scheme, in any letter case, decides between HTTP and HTTPS. The server session lives in the cookie
/// jar of `HttpClient`. A call in flight is answered even when its channel has been dropped meanwhile.
///
/// The channel has a client identity of its own, which the server hands out in answer to a ping: before its first
/// call, the channel pings, and every call after that carries the identity. A server that answers without one gets
/// "nil" for the channel's life. Calls made while the ping is under way wait for it, and leave in their order once it
/// is answered. A ping that fails in any way fails every call that waited for it with `TransportFault::MessageSend`,
/// since none of them has left, and the next call pings again. The identity belongs to the server session that it was
/// handed out in, and arriving over another one it causes the duplicate-session fault: whoever clears the cookies
/// drops the channel with them.
class RemotingChannel {
public:
    /// A time-out of 0 is none, here and in `send`. A ping started by a call without a request time-out has
    /// `pingTimeout`.
    explicit RemotingChannel(const QString &endpoint, milliseconds connectTimeout = 0ms,
                             milliseconds pingTimeout = 0ms);

    /// Lets the channel go, with its identity, for every copy of it: the calls that wait for its ping never leave and
    /// fail with `TransportFault::MessageSend` once the ping is answered, whose identity is not taken. Calls that have
    /// left are still answered.
    void close();

    /// As it was given, without whatever the server has had appended to it.
    const QString &endpoint() const;

    /// Sends the call, or has it wait for the ping, and answers its token at once: the message with a new `messageId`
    /// and the user text among its headers, and with the client identity too when the channel already has one. A ping
    /// that the call starts has the call's request time-out, or the channel's own when the call has none. Exactly one
    /// of the callbacks runs, later, from the event loop; the token of its event is the message as it left, or as it
    /// was when it never left.
    ///
    /// A transport fault has its code, `textOf` that code as `faultString` and the technical reason as `faultDetail`.
    RemotingMessage send(RemotingMessage message, milliseconds requestTimeout, Callback<ResultEvent> onResult,
                         Callback<FaultEvent> onFault);

    /// The process-wide text about the user; while present, it travels as the header "userText" of every call.
    static Text userText();
    static void setUserText(const Text &text);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace zebo
