#pragma once

#include "platform/RemotingEvents.h"

#include <variant>

/// The messages of a remote call, and the packets that carry them, for both ends of the wire.
///
/// A request has one body with the target "null", the response "/N" and an array around one `RemotingMessage`. Its
/// reply has the target "/N/onResult" and an `AcknowledgeMessage`, or "/N/onStatus" and an `ErrorMessage`; the
/// `correlationId` of either is the request's `messageId`. All three are objects of "flex.messaging.messages".
namespace zebo::remoting {

inline const QByteArray ContentType = "application/x-amf";
/// The message header that holds the client identity.
inline const QString ClientIdHeader = u"DSId"_s;

struct Request {
    RemotingMessage message;
    QString response = u"/1"_s; ///< Where the reply is to be addressed.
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

// The client's end. Reading throws `amf::DecodeError`.
QByteArray writeRequest(const Request &request);
Reply readReply(const Request &request, QByteArrayView packet);

// The server's end. Reading throws `amf::DecodeError`.
Request readRequest(QByteArrayView packet);
QByteArray writeResult(const Request &request, const amf::Value &result, const ReplyHeaders &headers = {});
QByteArray writeFault(const Request &request, const ErrorMessage &fault, const ReplyHeaders &headers = {});

} // namespace zebo::remoting
