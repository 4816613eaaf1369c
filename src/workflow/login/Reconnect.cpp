/*
 * Restores a session with a reset and, once a shift has been chosen, a second call that sets it
 * again. The steps are lambdas inside reconnect: setShiftAgain takes the answer to the reset,
 * tellFault its fault, and succeed ends both good paths. Either outcome of the reset lowers
 * resetsUnderWay, which reconnect raised, so isReconnecting does not cover the shift call.
 */
#include "workflow/login/Reconnect.h"

#include "base/Error.h"
#include "base/LoginConstant.h"
#include "record/dto/SessionDto.h"
#include "remote/facade/LoginFacadeService.h"
#include "remote/facade/PosTableFacade.h"
#include "remote/service/Service.h"
#include "session/AppUtil.h"
#include "session/UserManager.h"
#include "workflow/login/Shift.h"

namespace zebo {

namespace {

// A count and not a flag, because reconnects may overlap: with two resets under way, the first
// answer leaves 1 and isReconnecting stays true.
int resetsUnderWay = 0;

Ref<SessionDto> describeSession()
{
    auto session = make<SessionDto>();
    session->set_workStationId(UserManager::getWorkStationId());
    session->set_hotelGroupId(UserManager::getHotelGroupId());
    session->set_hotelId(UserManager::getHotelId());
    session->set_userId(UserManager::getUserId());
    session->set_loginType(UserManager::getLoginType());
    session->set_loginTimeClient(UserManager::getLoginTimeClient());
    session->set_loginTimeAppserver(UserManager::getLoginTimeAppServer());
    session->set_appId(UserManager::getAppId());
    session->set_bizDate(UserManager::bizDate());
    session->set_cashier(UserManager::getCashier());
    return session;
}

void clearChannelKeepingUser()
{
    // Held across the clearing and put back, so that the device still knows its user whatever
    // clearChannelSet resets.
    const Ref<UserDto> userDto = Service::userDto;
    Service::clearChannelSet();
    Service::userDto = userDto;
}

} // namespace

ReconnectNotifier &reconnectNotifier()
{
    static ReconnectNotifier instance;
    return instance;
}

void reconnect(Callback<> restored, Callback<QString> failed)
{
    const auto succeed = [restored] {
        emit reconnectNotifier().restored();
        restored();
    };
    const auto setShiftAgain = [succeed] {
        --resetsUnderWay;
        // Comes before setCashier, so that the shift call already runs with the session marked as
        // valid.
        Service::session_invalid = false;
        // Before the shift is chosen there is none to set again; the server would refuse the one of the login result.
        if (!AppUtil::isLogined)
            return succeed();
        PosTableFacade::setCashier(UserManager::getCashier(), [succeed](const amf::Value &reply) {
            // The device keeps the date it had rather than one that the later screens could not name.
            const std::optional<QDateTime> bizDate = Shift::businessDateOf(reply);
            if (!bizDate)
                throw Error(Shift::UndatedText);
            UserManager::setBizDate(*bizDate);
            succeed();
        });
    };
    const auto tellFault = [failed](const std::optional<FaultEvent> &event) {
        --resetsUnderWay;
        // A missing event reads as an empty fault: the channel is left alone, and the text for
        // `failed` is three bare line breaks.
        const ErrorMessage fault = event ? event->message : ErrorMessage();
        if (fault.faultCode.orEmpty() == LoginConstant::CLIENT_ERROR_MESSAGESEND)
            clearChannelKeepingUser();
        failed(
            u"%1\n%2\n%3\n"_s.arg(fault.faultCode.orEmpty(), fault.faultDetail.orEmpty(), fault.faultString.orEmpty()));
    };
    clearChannelKeepingUser();
    // Raised before the call, so that an answer, however soon it comes, finds the count it is to
    // lower.
    ++resetsUnderWay;
    LoginFacadeService::resetSession(describeSession(), setShiftAgain, tellFault);
}

bool isReconnecting()
{
    return resetsUnderWay > 0;
}

} // namespace zebo
