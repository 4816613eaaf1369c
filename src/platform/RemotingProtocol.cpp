/*
 * Turns remote calls, pings and their answers into AMF packets and back, for both ends of the
 * exchange. The calling end uses `writeRequest` and `readReply`, the answering end `readRequest`
 * and then `writeResult` or `writeFault`. A request carries a response name, such as "/1", and its
 * answer is addressed to "/1/onResult" or "/1/onStatus". The two are tied a second time by
 * `correlationId`, which repeats the `messageId` of the request.
 */
#include "platform/RemotingProtocol.h"

#include "amf/Amf3.h"
#include "amf/Packet.h"
#include "base/Clock.h"
#include "platform/Device.h"

namespace zebo::remoting {

using amf::Members;
using amf::Packet;
using amf::Value;

namespace {

const QString RemotingClass = u"flex.messaging.messages.RemotingMessage"_s;
const QString CommandClass = u"flex.messaging.messages.CommandMessage"_s;
const QString AcknowledgeClass = u"flex.messaging.messages.AcknowledgeMessage"_s;
const QString ErrorClass = u"flex.messaging.messages.ErrorMessage"_s;
const QString AppendToGatewayUrl = u"AppendToGatewayUrl"_s;
const QString OnResult = u"/onResult"_s;
const QString OnStatus = u"/onStatus"_s;

constexpr int PingOperation = 5;

/// A message of the class, with its own members first and then those that every message that leaves has.
Value messageForm(Members own, const RemotingMessage &message, const QString &className)
{
    // The `clientId` member goes out empty even when the channel has an identity: that one travels
    // among the headers.
    own.insert(own.end(), {{u"clientId"_s, {}},
                           {u"messageId"_s, message.messageId},
                           {u"timestamp"_s, 0},
                           {u"timeToLive"_s, 0},
                           {u"headers"_s, Value::object(message.headers)}});
    return Value::object(own, className);
}

Value wireForm(const RemotingMessage &message)
{
    return messageForm({{u"source"_s, {}},
                        {u"operation"_s, message.operation},
                        {u"body"_s, Value::array(message.body)},
                        {u"destination"_s, message.destination}},
                       message, RemotingClass);
}

Value pingForm(const RemotingMessage &message)
{
    return messageForm(
        {{u"operation"_s, PingOperation}, {u"destination"_s, u""_s}, {u"body"_s, Value::object(Members())}}, message,
        CommandClass);
}

// `errorMessageOf` reads the same names back, so a name changed here has to change there too.
Members membersOf(const ErrorMessage &fault)
{
    return {{u"faultCode"_s, fault.faultCode},
            {u"faultString"_s, fault.faultString},
            {u"faultDetail"_s, fault.faultDetail},
            {u"extendedData"_s, fault.extendedData},
            {u"rootCause"_s, fault.rootCause}};
}

ErrorMessage errorMessageOf(const Value &message)
{
    return {message[u"faultCode"].toText(), message[u"faultString"].toText(), message[u"faultDetail"].toText(),
            message[u"extendedData"], message[u"rootCause"]};
}

QByteArray writeReply(const Request &request, const QString &outcome, const QString &className, Members members,
                      const ReplyHeaders &headers)
{
    // The two reply headers travel in different places: the identity inside the message, the
    // gateway suffix in the packet around it. `readReply` looks for each where it is put here.
    Members messageHeaders;
    if (headers.clientId.isPresent())
        messageHeaders.emplace_back(ClientIdHeader, headers.clientId);
    members.insert(members.end(), {{u"headers"_s, Value::object(messageHeaders)},
                                   {u"clientId"_s, {}},
                                   {u"destination"_s, request.message.destination},
                                   {u"messageId"_s, newMessageId()},
                                   {u"correlationId"_s, request.message.messageId},
                                   {u"timestamp"_s, double(Clock::now().toMSecsSinceEpoch())},
                                   {u"timeToLive"_s, 0.0}});

    Packet packet;
    if (headers.appendToGatewayUrl.isPresent())
        packet.headers.push_back({AppendToGatewayUrl, headers.appendToGatewayUrl});
    packet.bodies.push_back({request.response + outcome, {}, Value::object(members, className)});
    return amf::writePacket(packet);
}

} // namespace

QString newMessageId()
{
    return createUid();
}

// Encodes the whole message just to measure it, so the cost grows with the arguments.
qsizetype messageSize(const RemotingMessage &message)
{
    return amf::encode(wireForm(message)).size();
}

// Counts the fault's own members alone, without the ids, times and headers that `writeReply` adds
// to a fault that travels.
qsizetype messageSize(const ErrorMessage &message)
{
    return amf::encode(Value::object(membersOf(message), ErrorClass)).size();
}

// There is no identity yet to send, so the header carries `NoClientId` in its place.
Request ping(const QString &response)
{
    return {{.headers = {{ClientIdHeader, NoClientId}}, .messageId = newMessageId()}, response, true};
}

QByteArray writeRequest(const Request &request)
{
    const Value message = request.isPing ? pingForm(request.message) : wireForm(request.message);
    // The message is wrapped in an array of one, which `readRequest` undoes by taking element 0.
    return amf::writePacket({.bodies = {{u"null"_s, request.response, Value::array({message})}}});
}

Reply readReply(const Request &request, QByteArrayView bytes)
{
    const Packet packet = amf::readPacket(bytes);
    Reply reply;
    // Read before the bodies are looked at, so the suffix reaches the caller even when no body
    // answers the request. Of several such headers the last one counts.
    for (const Packet::Header &header : packet.headers) {
        if (header.name == AppendToGatewayUrl)
            reply.headers.appendToGatewayUrl = header.value.toText();
    }
    // The first body that fits is the answer. When none does, `reply.answer` holds neither a
    // result nor a fault, which the channel reports as `AcknowledgeFailed`.
    for (const Packet::Body &body : packet.bodies) {
        const Value &message = body.value;
        if (message[u"correlationId"].toText() != request.message.messageId)
            continue;
        const QString messageId = message[u"messageId"].toText().orEmpty();
        const double timestamp = message[u"timestamp"].toNumber();
        const qsizetype size = body.size - 1; // Without the marker that switches to AMF3.
        // Target and class must agree: for the request "/1", an error message sent to
        // "/1/onResult" is passed over, and the search goes on.
        if (body.target == request.response + OnResult && message.className() == AcknowledgeClass)
            reply.answer = ResultEvent{message[u"body"], messageId, request.message, timestamp, size};
        else if (body.target == request.response + OnStatus && message.className() == ErrorClass)
            reply.answer = FaultEvent{errorMessageOf(message), messageId, request.message, timestamp, size};
        else
            continue;
        // Reached only for the body that was accepted, so an identity in any other body is
        // ignored.
        reply.headers.clientId = message[u"headers"][ClientIdHeader].toText();
        break;
    }
    return reply;
}

Request readRequest(QByteArrayView bytes)
{
    const Packet packet = amf::readPacket(bytes);
    // With no body or with several, `wire` is an empty value, whose class fits neither kind, and
    // the check below throws. The `front()` at the end therefore has a body to read.
    const Value &wire = packet.bodies.size() == 1 ? packet.bodies.front().value[0] : Value();
    const bool isPing = wire.className() == CommandClass && wire[u"operation"] == PingOperation;
    if (wire.className() != RemotingClass && !isPing)
        throw amf::DecodeError(u"Not one remote call or ping"_s);

    // For a ping, destination, operation and arguments stay empty, and `isPing` alone tells it
    // from a call.
    RemotingMessage message{.messageId = wire[u"messageId"].toText().orEmpty()};
    if (!isPing) {
        message.destination = wire[u"destination"].toText().orEmpty();
        message.operation = wire[u"operation"].toText().orEmpty();
        message.body = wire[u"body"].items();
    }
    if (const Value &headers = wire[u"headers"]; headers.isObject()) {
        // Names and values lie in two lists of the same order, so one index serves both, and the
        // headers keep their order.
        for (qsizetype i = 0; i < headers.traits()->names.size(); ++i)
            message.headers.emplace_back(headers.traits()->names[i], headers.items()[i]);
    }
    return {std::move(message), packet.bodies.front().response, isPing};
}

QByteArray writeResult(const Request &request, const Value &result, const ReplyHeaders &headers)
{
    return writeReply(request, OnResult, AcknowledgeClass, {{u"body"_s, result}}, headers);
}

QByteArray writeFault(const Request &request, const ErrorMessage &fault, const ReplyHeaders &headers)
{
    return writeReply(request, OnStatus, ErrorClass, membersOf(fault), headers);
}

} // namespace zebo::remoting
