#include "remote/service/ExceptUtil.h"

#include "base/AlertTitles.h"
#include "base/Console.h"
#include "base/EventLocator.h"
#include "base/EventTypes.h"
#include "base/LoginConstant.h"
#include "platform/RemotingChannel.h"
#include "remote/service/Service.h"
#include "remote/service/TimeOutUtilCore.h"
#include "session/UserManager.h"

namespace zebo {

namespace {

bool isBizDateChange(const ErrorMessage &message)
{
    return message.faultDetail == "POS_BIZ_DATE_CHANGE";
}

void sessionInvalid()
{
    consoleLine(u"----------sessionInvalid()----------"_s);
    if (UserManager::getUserCode().isAbsent())
        return;
    TimeOutUtilCore::eventDispatcher.dispatchEvent({TimeOutUtilCore::POP_TIME_OUT_WND});
    Service::session_invalid = true;
    EventLocator::getInstance().dispatchEvent({EventTypes::CLIENT_SESSION_INVALID});
    consoleLine(u"----------End sessionInvalid()----------"_s);
}

void raiseOnBus(const QString &type, const Text &faultString, const Text &faultDetail)
{
    const QVariantMap texts{{u"title"_s, AlertTitle::Hint},
                            {u"faultString"_s, faultString.orEmpty()},
                            {u"faultDetail"_s, faultDetail.orEmpty()}};
    EventLocator::getInstance().dispatchEvent({type, texts});
}

[[noreturn]] void report(const Text &faultString, const QString &detail)
{
    raiseOnBus(EventTypes::CLIENT_ERROR_MSG, faultString, detail);
    emit ExceptUtil::notifier().clientErrorMsg(AlertTitle::Hint, faultString.orEmpty(), detail);
    throw Error(detail);
}

QString detailOrString(const ErrorMessage &message)
{
    return (message.faultDetail.orEmpty().isEmpty() ? message.faultString : message.faultDetail).orEmpty();
}

QString callPrefix(const FaultEvent &event)
{
    if (!event.token)
        return {};
    return u"messageId:%1 destination:%2.%3  "_s.arg(event.messageId, event.token->destination, event.token->operation);
}

void show(const ErrorMessage &message, const FaultEvent &event)
{
    if (ExceptUtil::isBusinessFault(message)) {
        if (message.extendedData[u"bizType"].toText() == "1")
            return raiseOnBus(EventTypes::CLIENT_ERROR_BIZ_MSG, message.faultString, message.faultDetail);
        report(message.faultString, detailOrString(message));
    }
    const QString suffix = u" - "_s + message.faultCode.orEmpty();
    if (ExceptUtil::isTransportFault(message)) {
        report(TransportFault::textOf(TransportFault::MessageSend),
               callPrefix(event) + TransportFault::textOf(message.faultCode, event.onlyReads).orEmpty() + suffix);
    }
    report(message.faultString, detailOrString(message) + suffix);
}

} // namespace

FaultNotifier &ExceptUtil::notifier()
{
    static FaultNotifier instance;
    return instance;
}

void ExceptUtil::start()
{
    if (!Service::dispatcher.hasEventListener(ServiceErrorEvent::SERVICE_ERROR))
        Service::dispatcher.addEventListener(ServiceErrorEvent::SERVICE_ERROR, &serviceErrorHandler);
}

void ExceptUtil::serviceErrorHandler(const ServiceErrorEvent &event)
{
    errorMessageHandler(event, event.errorMessage, event.showAlert, event.faultEvent);
}

void ExceptUtil::errorMessageHandler(const ServiceErrorEvent &event, const ErrorMessage &message, bool showAlert,
                                     const FaultEvent &faultEvent)
{
    if (isSessionLoss(message)) {
        sessionInvalid();
    } else if (isBizDateChange(message)) {
        dispatcher.dispatchEvent({ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, AlertTitle::Reminder, event, message,
                                  message.faultString, message.faultDetail});
    } else if (showAlert) {
        show(message, faultEvent);
    }
}

FaultCallback ExceptUtil::alsoShown(Callback<> tidyUp)
{
    return [tidyUp = std::move(tidyUp)](const std::optional<FaultEvent> &fault) {
        catchUncaught(tidyUp);
        if (!fault)
            Service::offerReconnect();
        else if (!isAlwaysRouted(fault->message))
            show(fault->message, *fault);
    };
}

FaultCallback ExceptUtil::serverFaultsTo(Callback<QString> failed)
{
    return [failed = std::move(failed)](const std::optional<FaultEvent> &fault) {
        if (!fault || isAlwaysRouted(fault->message))
            return;
        if (isTransportFault(fault->message))
            return show(fault->message, *fault);
        failed(detailOrString(fault->message));
    };
}

bool ExceptUtil::isBusinessFault(const ErrorMessage &message)
{
    return message.extendedData[u"from"].toText() == "QX";
}

bool ExceptUtil::isTransportFault(const ErrorMessage &message)
{
    return TransportFault::textOf(message.faultCode).isPresent();
}

bool ExceptUtil::isSessionLoss(const ErrorMessage &message)
{
    return message.faultDetail == LoginConstant::SESSION_INVALID || message.faultCode == DUPLICATE_SESSION_DETECTED;
}

bool ExceptUtil::isAlwaysRouted(const ErrorMessage &message)
{
    return isSessionLoss(message) || isBizDateChange(message);
}

} // namespace zebo
