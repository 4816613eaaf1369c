#pragma once

#include "platform/RemotingEvents.h"

#include <variant>

/// The messages of a remote call, and the packets that carry them, for both ends of the wire.
///
/// A request has one body with the target "null", the response "/N" and an array around one `RemotingMessage`. Its
/// reply has the target "/N/onResult" and an `AcknowledgeMessage`, or "/N/onStatus" and an `ErrorMessage`; the
/// `correlationId` of either is the request's `messageId`. All of them are objects of "flex.messaging.messages".
///
/// A ping asks the server for a client identity. It travels like a call, with a `CommandMessage` in place of the
/// `RemotingMessage`: `operation` the integer 5, `destination` empty, `body` an empty anonymous object, `clientId`
/// null, a new `messageId`, `timestamp` and `timeToLive` 0, and the one header `DSId` "nil". It leaves
/// `DSMessagingVersion` out, which would have the server answer in a compact form that is not read here. The
/// `AcknowledgeMessage` that answers it carries the identity as its header `DSId`; every later message of the client
/// carries it under the same name.
namespace zebo::remoting {

inline const QByteArray ContentType = "application/x-amf";
/// The message header that holds the client identity.
inline const QString ClientIdHeader = u"DSId"_s;
/// The client identity of a client that has none yet.
inline const QString NoClientId = u"nil"_s;

struct Request {
    RemotingMessage message;    ///< Of a ping: only the `messageId` and the headers.
    QString response = u"/1"_s; ///< Where the reply is to be addressed.
    bool isPing = false;
};

/// What a server may say beside the answer.
struct ReplyHeaders {
    Text appendToGatewayUrl; ///< Such as ";jsessionid=…": belongs behind the endpoint's path from now on.
    Text clientId;
};

struct Reply {
    /// Nothing when the packet does not answer the request.
    std::variant<std::monostate, ResultEvent, FaultEvent> answer;
    ReplyHeaders headers;
};

/// A new upper-case UUID.
QString newMessageId();

/// How many bytes the message takes in AMF3.
qsizetype messageSize(const RemotingMessage &message);
qsizetype messageSize(const ErrorMessage &message);

/// A ping with a new `messageId`, to be answered at the response.
Request ping(const QString &response);

// The client's end. Reading throws `amf::DecodeError`.
QByteArray writeRequest(const Request &request);
Reply readReply(const Request &request, QByteArrayView packet);

// The server's end. Reading throws `amf::DecodeError`, also for a command other than the ping. A ping is answered
// with a result, null or not.
Request readRequest(QByteArrayView packet);
QByteArray writeResult(const Request &request, const amf::Value &result, const ReplyHeaders &headers = {});
QByteArray writeFault(const Request &request, const ErrorMessage &fault, const ReplyHeaders &headers = {});

} // namespace zebo::remoting
