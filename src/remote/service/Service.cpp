#include "remote/service/Service.h"

#include "base/AppEvent.h"
#include "base/Console.h"
#include "base/EventLocator.h"
#include "base/EventTypes.h"
#include "base/LoginConstant.h"
#include "platform/HttpClient.h"
#include "platform/RemotingChannel.h"
#include "record/dto/UserDto.h"
#include "remote/service/BusyCount.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/ServiceAnalysis.h"
#include "session/UserManager.h"

namespace zebo {

namespace {

constexpr milliseconds ConnectTimeout = 15s;
constexpr milliseconds SessionLifetime = 30min;

std::optional<RemotingChannel> sharedChannel;
QDateTime lastReplyTime;
BusyCount busyCount;

/// By the wall clock, because a steady one stands still while the device sleeps.
bool hasSessionLapsed()
{
    return lastReplyTime.isValid() && milliseconds(lastReplyTime.msecsTo(Clock::now())) > SessionLifetime;
}

FaultEvent lapsedSessionFault()
{
    FaultEvent event;
    event.message.faultCode = "";
    event.message.faultString = "";
    event.message.faultDetail = LoginConstant::SESSION_INVALID;
    return event;
}

/// The server has carried the call out, and nobody can say with what outcome: that is a delivery in doubt.
FaultEvent wrongTypeFault(const ResultEvent &reply, const WireTypeError &error)
{
    FaultEvent event{{}, reply.messageId, reply.token, reply.timestamp, reply.size};
    event.message.faultCode = TransportFault::DeliveryInDoubt;
    event.message.faultString = TransportFault::textOf(TransportFault::DeliveryInDoubt);
    event.message.faultDetail = error.message();
    return event;
}

amf::Members sessionHeaders()
{
    amf::Members headers;
    if (ServiceAnalysis::getInstance().isDebuger())
        headers.emplace_back(u"flex.messaging.request.debug"_s, "Y");
    headers.emplace_back(u"flex.messaging.request.time"_s, double(Clock::now().toMSecsSinceEpoch()));
    if (Service::userDto)
        headers.emplace_back(u"userDto"_s, Service::userDto->toJson());
    return headers;
}

/// Names the call but not its arguments or headers, which may hold secrets.
void logFault(const FaultEvent &event)
{
    const QString call = event.token ? event.token->destination + u'.' + event.token->operation : QString();
    consoleLine(faultText(event.message));
    consoleLine(u"通信错误!+\n[FaultEvent messageId:%1 destination:%2]"_s.arg(event.messageId, call));
}

} // namespace

void callOperation(const OperationDeclaration &operation, amf::Values arguments, ReplyReader readReply,
                   FaultCallback fault)
{
    const std::shared_ptr<Service> call(new Service(operation, std::move(readReply), std::move(fault)));
    call->callProperty(std::move(arguments));
}

QDateTime Service::lockTime()
{
    return lastReplyTime;
}

int Service::num()
{
    return busyCount.value();
}

RemotingChannel &Service::singletonChannelSet()
{
    if (!sharedChannel || sharedChannel->endpoint().isEmpty()) {
        consoleLine(u"init channel set..."_s + RemoteConn::endpoint);
        sharedChannel.emplace(RemoteConn::endpoint, ConnectTimeout, std::chrono::seconds(RemoteConn::requestTimeout));
    }
    return *sharedChannel;
}

void Service::clearChannelSet()
{
    // The client identity that goes with the channel belongs to the server session of these cookies.
    if (sharedChannel)
        sharedChannel->close();
    sharedChannel.reset();
    HttpClient::clearCookies();
    userDto.reset();
    RemotingChannel::setUserText({});
    lastReplyTime = {};
}

void Service::offerReconnect()
{
    if (UserManager::getUserCode().isPresent())
        EventLocator::getInstance().dispatchEvent({EventTypes::CLIENT_CALL_WITHHELD});
}

Service::Service(const OperationDeclaration &operation, ReplyReader readReply, FaultCallback fault)
    : m_operation(operation)
    , m_readReply(std::move(readReply))
    , m_fault(std::move(fault))
{
}

void Service::callProperty(amf::Values arguments)
{
    if (hasSessionLapsed()) {
        const FaultEvent event = lapsedSessionFault();
        ServiceAnalysis::getInstance().faultHandler(event);
        announce(event);
    } else if (session_invalid && !m_operation.isForceSend) {
        // Nobody else would tell the waiter that nothing happened, and only a reconnect or a new login helps.
        const bool isUntold = !m_fault.isAlive();
        m_fault(std::nullopt);
        if (isUntold)
            offerReconnect();
    } else {
        send(std::move(arguments));
    }
}

void Service::send(amf::Values arguments)
{
    // The headers come first: the server is to see the authorisation codes once, on the first call after the login.
    RemotingMessage message{QString::fromLatin1(m_operation.destination),
                            QString::fromLatin1(m_operation.name),
                            std::move(arguments),
                            sessionHeaders(),
                            {}};
    if (userDto)
        userDto->set_authCode({});
    RemotingChannel::setUserText(userDto ? Text(userDto->toJson()) : Text());

    // The two callbacks keep this call alive until one of them has run.
    const auto self = shared_from_this();
    const RemotingMessage token = singletonChannelSet().send(
        std::move(message), std::chrono::seconds(RemoteConn::requestTimeout),
        [self](const ResultEvent &event) { self->success(event); },
        [self](const FaultEvent &event) { self->fault(event); });
    invokeHandler(token);
}

void Service::invokeHandler(const RemotingMessage &token) const
{
    ServiceAnalysis::getInstance().invokeHandler(token, singletonChannelSet().endpoint(), m_operation);
    if (m_operation.showBusyCursor && busyCount.start())
        addMask();
}

void Service::success(const ResultEvent &event) const
{
    lastReplyTime = Clock::now();
    std::function<void()> deliver;
    try {
        deliver = m_readReply(event.result);
    } catch (const WireTypeError &error) {
        return fault(wrongTypeFault(event, error));
    }
    ServiceAnalysis::getInstance().resultHandler(event);
    endBusy();
    deliver();
}

void Service::fault(const FaultEvent &event) const
{
    ServiceAnalysis::getInstance().faultHandler(event);
    endBusy();
    announce(event);
}

void Service::endBusy() const
{
    if (m_operation.showBusyCursor && busyCount.end())
        removeMask();
}

void Service::announce(const FaultEvent &fault) const
{
    // Whoever tells the waiter of this fault, in whatever words, learns here whether the call could have changed
    // anything.
    FaultEvent event = fault;
    event.onlyReads = m_operation.onlyReads;
    const Text readText = TransportFault::textOf(event.message.faultCode, true);
    if (event.onlyReads && readText.isPresent())
        event.message.faultString = readText;
    logFault(event);
    dispatcher.dispatchEvent({ServiceErrorEvent::SERVICE_ERROR, event.message, !m_fault.isAlive(), event});
    dispatcher.dispatchEvent({ServiceErrorEvent::SERVICE_ERROR_LOG, event.message, false, event});
    m_fault(event);
}

void Service::addMask()
{
    AppEventDispatcher::getInstance().dispatchEvent({AppEvent::MASK_ADD});
}

void Service::removeMask()
{
    AppEventDispatcher::getInstance().dispatchEvent({AppEvent::MASK_REMOVE});
}

} // namespace zebo
