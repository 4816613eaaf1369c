/*
 * Sends calls to a platform server over one channel shared by all wrappers, built from `endpoint`
 * when first needed. A call passes the session gate, goes out without the user text and is counted
 * in `num`; its result or fault stores the server time, lowers `num` and then reaches the caller's
 * callback. The streaming channel is kept apart and `callProperty` does not use it.
 */
#include "remote/service/ServiceForPlatform.h"

#include "base/Console.h"
#include "base/DUtil.h"
#include "platform/RemotingChannel.h"
#include "remote/service/JsonText.h"
#include "remote/service/ServiceAnalysis.h"

#include <QLoggingCategory>

namespace zebo {

namespace {

Q_LOGGING_CATEGORY(platformLog, "com.morvane.facade.ServiceForPlatform")

std::optional<RemotingChannel> plainChannel;
// Once built it keeps its address; a later change of `endpoint` does not reach it.
std::optional<RemotingChannel> streamingChannel;

QString argumentsText(const amf::Values &arguments)
{
    QString text;
    for (const amf::Value &argument : arguments)
        text += argument.toText().valueOr(jsonText(withoutSecrets(argument))) + u',';
    return text;
}

} // namespace

ServiceForPlatform::ServiceForPlatform(QString destination, Callback<ResultEvent> success, FaultCallback fault,
                                       bool useDefaultChannel)
    : m_destination(std::move(destination))
    , m_success(std::move(success))
    , m_fault(std::move(fault))
{
    // Replaces the channel for every wrapper, not just for this one.
    if (!useDefaultChannel)
        plainChannel.emplace(endpoint.orEmpty());
}

RemotingChannel &ServiceForPlatform::singletonChannelSet()
{
    return plainChannel ? *plainChannel : plainChannel.emplace(endpoint.orEmpty());
}

RemotingChannel &ServiceForPlatform::streamingChannelSet()
{
    if (!streamingChannel) {
        QString address = endpoint.orEmpty();
        // The word goes in front of the first "amf": a path ending in "/amf" then ends in
        // "/streamingamf". An endpoint without "amf" is used unchanged.
        if (const qsizetype position = address.indexOf(u"amf"); position >= 0)
            address.insert(position, u"streaming");
        streamingChannel.emplace(address);
    }
    return *streamingChannel;
}

void ServiceForPlatform::callProperty(const QString &operation, amf::Values arguments) const
{
    // A withheld call is never counted, so `num` needs no correction here.
    if (session_invalid && !isForceSend)
        return m_fault(std::nullopt);

    // Both callbacks hold a copy of the wrapper, which may be gone by the time the answer comes.
    // The count falls first, so the caller's callback already sees the lowered `num`.
    const auto onResult = [call = *this](const ResultEvent &event) {
        DUtil::setLastTimestamp(event.timestamp);
        call.count(u"result"_s, event.token, -1);
        call.m_success(event);
    };
    const auto onFault = [call = *this](const FaultEvent &event) {
        DUtil::setLastTimestamp(event.timestamp);
        call.count(u"fault"_s, event.token, -1);
        qCCritical(platformLog).noquote() << faultText(event.message);
        call.m_fault(event);
    };
    const RemotingMessage message{m_destination, operation, std::move(arguments), {}, {}};

    // The text about the user is process-wide, and is meant for the hotel's server alone.
    const Text userText = RemotingChannel::userText();
    // The text must be empty while `send` runs and be put back afterwards, or the calls to the
    // hotel's server would lose it.
    RemotingChannel::setUserText({});
    const RemotingMessage token = singletonChannelSet().send(message, 0ms, onResult, onFault);
    RemotingChannel::setUserText(userText);
    count(u"invoke"_s, token, +1);
}

void ServiceForPlatform::count(const QString &eventType, const std::optional<RemotingMessage> &token, int change) const
{
    // Done before the token check, so an answer without a token still lowers the count. The floor
    // keeps it at 0 when -1 arrives at 0.
    num = std::max(num + change, 0);
    if (!token)
        return;
    consoleLine(u"%1 -- destination:%2 operation:%3 : %4//session_invalid:%5//isForceSend:%6"_s.arg(
        eventType, token->destination, token->operation, argumentsText(token->body),
        QVariant(session_invalid).toString(), QVariant(isForceSend).toString()));
    consoleLine(u"mask:%1"_s.arg(num));
}

} // namespace zebo
