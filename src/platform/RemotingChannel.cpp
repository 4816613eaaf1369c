#include "platform/RemotingChannel.h"

#include "amf/ByteStream.h"
#include "platform/HttpClient.h"
#include "platform/RemotingProtocol.h"

#include <QHash>
#include <QUrl>

namespace zebo {

namespace {

constexpr int HttpOk = 200;
const QString NoClientId = u"nil"_s;
const QString UserTextHeader = u"userText"_s;

Text currentClientId;
Text currentUserText;

FaultEvent transportFault(const RemotingMessage &token, const QString &code, const QString &reason)
{
    const ErrorMessage message{code, TransportFault::textOf(code), reason};
    return {message, remoting::newMessageId(), token, 0, remoting::messageSize(message)};
}

QString faultCodeOf(HttpFailure::Reason reason)
{
    switch (reason) {
    case HttpFailure::Reason::NotSent:
        return TransportFault::MessageSend;
    case HttpFailure::Reason::Status:
        return TransportFault::CallFailed;
    case HttpFailure::Reason::TimedOut:
        return TransportFault::RequestTimeout;
    case HttpFailure::Reason::Broken:
        break;
    }
    return TransportFault::DeliveryInDoubt;
}

} // namespace

Text TransportFault::textOf(const Text &faultCode)
{
    static const QHash<QString, Text> texts{
        {MessageSend, "发送失败,请检查网络连接"},
        // A gateway may answer 502 or 504 for a call that the server behind it has carried out.
        {CallFailed, "无法访问后台服务,请先核对账单再重试"},
        {RequestTimeout, "请求超时,操作可能已经生效,请先核对账单再重试"},
        {DeliveryInDoubt, "未收到后台的完整应答,操作可能已经生效,请先核对账单再重试"},
        {AcknowledgeFailed, "后台的应答与请求不符,请先核对账单再重试"},
    };
    return texts.value(faultCode.orEmpty());
}

/// Shared with the calls in flight.
struct RemotingChannel::State {
    QString endpoint;
    milliseconds connectTimeout;
    QString pathSuffix;
    quint64 callCount = 0;

    QString url() const;
    std::variant<ResultEvent, FaultEvent> receive(const remoting::Request &request, const HttpReply &http);
};

QString RemotingChannel::State::url() const
{
    // Through the path alone, so that no reply can send later calls to another host.
    QUrl url(endpoint);
    url.setPath(url.path(QUrl::FullyEncoded) + pathSuffix, QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

std::variant<ResultEvent, FaultEvent> RemotingChannel::State::receive(const remoting::Request &request,
                                                                      const HttpReply &http)
{
    if (http.status != HttpOk)
        return transportFault(request.message, TransportFault::CallFailed, u"HTTP %1"_s.arg(http.status));

    remoting::Reply reply;
    try {
        reply = remoting::readReply(request, http.body);
    } catch (const amf::DecodeError &error) {
        return transportFault(request.message, TransportFault::DeliveryInDoubt, error.message());
    }

    pathSuffix = reply.headers.appendToGatewayUrl.valueOr(pathSuffix);
    if (currentClientId.isAbsent())
        currentClientId = reply.headers.clientId;

    if (const auto *result = std::get_if<ResultEvent>(&reply.answer))
        return *result;
    if (const auto *fault = std::get_if<FaultEvent>(&reply.answer))
        return *fault;
    return transportFault(request.message, TransportFault::AcknowledgeFailed, u"The reply answers another request"_s);
}

RemotingChannel::RemotingChannel(const QString &endpoint, milliseconds connectTimeout)
    : m_state(std::make_shared<State>(State{endpoint, connectTimeout}))
{
}

const QString &RemotingChannel::endpoint() const
{
    return m_state->endpoint;
}

RemotingMessage RemotingChannel::send(RemotingMessage message, milliseconds requestTimeout,
                                      Callback<ResultEvent> onResult, Callback<FaultEvent> onFault)
{
    message.messageId = remoting::newMessageId();
    message.headers.emplace_back(remoting::ClientIdHeader, currentClientId.valueOr(NoClientId));
    if (currentUserText.isPresent())
        message.headers.emplace_back(UserTextHeader, currentUserText);
    const remoting::Request request{message, u"/%1"_s.arg(++m_state->callCount)};

    const auto onReply = [state = m_state, request, onResult = std::move(onResult), onFault](const HttpReply &reply) {
        const auto answer = state->receive(request, reply);
        if (const auto *result = std::get_if<ResultEvent>(&answer))
            onResult(*result);
        else
            onFault(std::get<FaultEvent>(answer));
    };
    const auto onFailure = [message, onFault](const HttpFailure &failure) {
        onFault(transportFault(message, faultCodeOf(failure.reason), failure.text));
    };
    HttpClient::post({.url = m_state->url(), .timeout = requestTimeout, .connectTimeout = m_state->connectTimeout},
                     remoting::ContentType, remoting::writeRequest(request), onReply, onFailure);
    return message;
}

Text RemotingChannel::clientId()
{
    return currentClientId;
}

void RemotingChannel::clearClientId()
{
    currentClientId = {};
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
