#include "platform/RemotingChannel.h"

#include "amf/ByteStream.h"
#include "base/Error.h"
#include "platform/HttpClient.h"
#include "platform/RemotingProtocol.h"

#include <QHash>
#include <QUrl>

namespace zebo {

namespace {

constexpr int HttpOk = 200;
const QString UserTextHeader = u"userText"_s;

Text currentUserText;

FaultEvent transportFault(const RemotingMessage &token, const QString &code, const QString &reason)
{
    const ErrorMessage message{code, TransportFault::textOf(code), reason};
    return {message, remoting::newMessageId(), token, 0, remoting::messageSize(message)};
}

} // namespace

QString TransportFault::codeOf(HttpFailure::Reason reason)
{
    switch (reason) {
    case HttpFailure::Reason::NotSent:
        return MessageSend;
    case HttpFailure::Reason::Status:
        return CallFailed;
    case HttpFailure::Reason::TimedOut:
        return RequestTimeout;
    case HttpFailure::Reason::Broken:
        break;
    }
    return DeliveryInDoubt;
}

Text TransportFault::textOf(const Text &faultCode, bool onlyReads)
{
    static const Text readFailed = "未能读取后台数据,请重试";
    static const QHash<QString, Text> texts{
        {MessageSend, "发送失败,请检查网络连接"},
        // A gateway may answer 502 or 504 for a call that the server behind it has carried out.
        {CallFailed, "无法访问后台服务,请先核对账单再重试"},
        {RequestTimeout, "请求超时,操作可能已经生效,请先核对账单再重试"},
        {DeliveryInDoubt, "未收到后台的完整应答,操作可能已经生效,请先核对账单再重试"},
        {AcknowledgeFailed, "后台的应答与请求不符,请先核对账单再重试"},
    };
    const Text text = texts.value(faultCode.orEmpty());
    return onlyReads && text.isPresent() ? readFailed : text;
}

namespace {

/// A call from the moment it is made until it leaves.
struct Outgoing {
    RemotingMessage message;
    Text userText;
    milliseconds requestTimeout;
    Callback<ResultEvent> onResult;
    Callback<FaultEvent> onFault;

    /// With the headers that the channel adds, the identity among them when there is one.
    RemotingMessage travelling(const Text &clientId) const
    {
        RemotingMessage travelling = message;
        if (clientId.isPresent())
            travelling.headers.emplace_back(remoting::ClientIdHeader, clientId);
        if (userText.isPresent())
            travelling.headers.emplace_back(UserTextHeader, userText);
        return travelling;
    }
};

struct Answer {
    std::variant<ResultEvent, FaultEvent> event;
    Text clientId; ///< What the reply handed out.
};

QString reasonOf(const ErrorMessage &fault)
{
    const Text &reason = fault.faultDetail.orEmpty().isEmpty() ? fault.faultString : fault.faultDetail;
    return u"%1 (%2)"_s.arg(fault.faultCode.orEmpty(), reason.orEmpty());
}

} // namespace

/// Shared with the calls in flight.
struct RemotingChannel::State {
    QString endpoint;
    milliseconds connectTimeout;
    QString pathSuffix;
    quint64 callCount = 0;
    milliseconds pingTimeout;
    Text clientId; ///< Absent until a ping has been answered.
    bool isPinging = false;
    bool isClosed = false;
    std::vector<Outgoing> waiting; ///< For the ping, in their order.

    QString url() const;
    Answer receive(const remoting::Request &request, const HttpReply &http);

    // Each keeps the state alive until its answer has been handled.
    static void exchange(const std::shared_ptr<State> &state, const remoting::Request &request, milliseconds timeout,
                         const std::function<void(const Answer &)> &onAnswer);
    static RemotingMessage leave(const std::shared_ptr<State> &state, const Outgoing &call);
    static void ping(const std::shared_ptr<State> &state, milliseconds timeout);
};

/// Posts the request once; the answer comes later, from the event loop.
void RemotingChannel::State::exchange(const std::shared_ptr<State> &state, const remoting::Request &request,
                                      milliseconds timeout, const std::function<void(const Answer &)> &onAnswer)
{
    const auto onReply = [state, request, onAnswer](const HttpReply &reply) {
        onAnswer(state->receive(request, reply));
    };
    const auto onFailure = [request, onAnswer](const HttpFailure &failure) {
        onAnswer({transportFault(request.message, TransportFault::codeOf(failure.reason), failure.text)});
    };
    HttpClient::post({.url = state->url(), .timeout = timeout, .connectTimeout = state->connectTimeout},
                     remoting::ContentType, remoting::writeRequest(request), onReply, onFailure);
}

RemotingMessage RemotingChannel::State::leave(const std::shared_ptr<State> &state, const Outgoing &call)
{
    const remoting::Request request{call.travelling(state->clientId), u"/%1"_s.arg(++state->callCount)};
    exchange(state, request, call.requestTimeout,
             [onResult = call.onResult, onFault = call.onFault](const Answer &answer) {
                 if (const auto *result = std::get_if<ResultEvent>(&answer.event))
                     onResult(*result);
                 else
                     onFault(std::get<FaultEvent>(answer.event));
             });
    return request.message;
}

/// Asks for the identity on behalf of the calls that wait.
void RemotingChannel::State::ping(const std::shared_ptr<State> &state, milliseconds timeout)
{
    state->isPinging = true;
    const remoting::Request request = remoting::ping(u"/%1"_s.arg(++state->callCount));
    exchange(state, request, timeout, [state](const Answer &answer) {
        state->isPinging = false;
        const std::vector<Outgoing> waiting = std::exchange(state->waiting, {});
        QString reason;
        if (state->isClosed) {
            // The identity would belong to a server session that the device has let go of.
            reason = u"The connection was cleared before the call could leave"_s;
        } else if (std::holds_alternative<ResultEvent>(answer.event)) {
            state->clientId = answer.clientId.valueOr(remoting::NoClientId);
            for (const Outgoing &call : waiting)
                leave(state, call);
            return;
        } else {
            reason =
                u"The ping for a client identity failed: "_s + reasonOf(std::get<FaultEvent>(answer.event).message);
        }
        // Each as if it had an answer of its own: what the fault of one raises must not cost the others theirs.
        for (const Outgoing &call : waiting)
            catchUncaught(
                [&] { call.onFault(transportFault(call.travelling({}), TransportFault::MessageSend, reason)); });
    });
}

QString RemotingChannel::State::url() const
{
    // Through the path alone, so that no reply can send later calls to another host.
    QUrl url(endpoint);
    url.setPath(url.path(QUrl::FullyEncoded) + pathSuffix, QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

Answer RemotingChannel::State::receive(const remoting::Request &request, const HttpReply &http)
{
    if (http.status != HttpOk)
        return {transportFault(request.message, TransportFault::CallFailed, u"HTTP %1"_s.arg(http.status))};

    remoting::Reply reply;
    try {
        reply = remoting::readReply(request, http.body);
    } catch (const amf::DecodeError &error) {
        return {transportFault(request.message, TransportFault::DeliveryInDoubt, error.message())};
    }

    pathSuffix = reply.headers.appendToGatewayUrl.valueOr(pathSuffix);
    if (const auto *result = std::get_if<ResultEvent>(&reply.answer))
        return {*result, reply.headers.clientId};
    if (const auto *fault = std::get_if<FaultEvent>(&reply.answer))
        return {*fault};
    return {transportFault(request.message, TransportFault::AcknowledgeFailed, u"The reply answers another request"_s)};
}

RemotingChannel::RemotingChannel(const QString &endpoint, milliseconds connectTimeout, milliseconds pingTimeout)
    : m_state(std::make_shared<State>(State{endpoint, connectTimeout, {}, 0, pingTimeout}))
{
}

void RemotingChannel::close()
{
    m_state->isClosed = true;
}

const QString &RemotingChannel::endpoint() const
{
    return m_state->endpoint;
}

RemotingMessage RemotingChannel::send(RemotingMessage message, milliseconds requestTimeout,
                                      Callback<ResultEvent> onResult, Callback<FaultEvent> onFault)
{
    message.messageId = remoting::newMessageId();
    const Outgoing call{std::move(message), currentUserText, requestTimeout, std::move(onResult), std::move(onFault)};
    if (m_state->clientId.isPresent())
        return State::leave(m_state, call);

    m_state->waiting.push_back(call);
    if (!m_state->isPinging)
        State::ping(m_state, requestTimeout > 0ms ? requestTimeout : m_state->pingTimeout);
    return call.travelling({});
}

Text RemotingChannel::userText()
{
    return currentUserText;
}

void RemotingChannel::setUserText(const Text &text)
{
    currentUserText = text;
}

} // namespace zebo
