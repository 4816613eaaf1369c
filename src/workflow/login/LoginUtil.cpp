/*
 * Runs a login as a chain of two server calls and turns what stops it into a sentence for the
 * user. startLogin asks for the token, presentToken stores it in UserManager and sends it on with
 * the device's identity, and takeSession reports the user. Both calls share one handler, fault,
 * which has refusals worded by reasonOfRefusal and other faults by reasonOfFailure.
 */
#include "workflow/login/LoginUtil.h"

#include "base/BizExceptionConstant.h"
#include "base/Clock.h"
#include "base/Console.h"
#include "base/StringUtils.h"
#include "platform/Device.h"
#include "platform/RemotingChannel.h"
#include "record/dto/LoginAppDto.h"
#include "record/dto/UserDto.h"
#include "remote/facade/LoginFacadeService.h"
#include "remote/service/ExceptUtil.h"
#include "remote/service/Service.h"
#include "session/MachineManager.h"
#include "session/UUIDUtil.h"
#include "session/UserManager.h"

namespace zebo {

namespace {

/// A reply that is no answer of the login: a web page in place of the server, an empty reply or none.
const QString Unreadable = u"后台的应答无法识别"_s;

// Looks for words in a fixed order: the detail of an INVALID_PARAM refusal, the table, the fault
// string, and last the bare code. A code "X9" that is not in the table and has no fault string
// gives "登录被拒绝(X9)".
Text reasonOfRefusal(const ErrorMessage &refusal)
{
    using namespace BizExceptionConstant;
    static const QHash<QString, QString> reasons{
        {NO_HOTEL_CODE, u"酒店代码不存在，请联系软件提供商！"_s},
        {NO_GROUP_CODE, u"集团代码不存在，请联系软件提供商！"_s},
        {NO_AUTH, u"用户权限不足，请联系系统管理员！"_s},
        {INVALID_TOKEN, u"登录出错，请重新登录！"_s},
        {NO_USER, u"用户不存在！"_s},
        {WRONG_PASSWORD, u"用户名或密码错误！"_s},
        {INVALID_PARAM, u"抱歉，权限不足，无法进入系统，请联系系统管理员！"_s},
        {INVALID_MACHINE, u"该工作站未注册，不允许登录此应用！"_s},
        {USER_LOCK_L1, u"用户处于维护状态，无法使用应用！"_s},
        {USER_LOCK_L2, u"用户处于锁定状态，无法使用应用！"_s},
        {USER_LOCK_TIME, u"用户使用期限已满，无法使用应用！"_s},
        {USER_HALT, u"抱歉，当前用户不能使用该系统！"_s},
    };
    const QString &code = refusal.faultCode.orEmpty();
    // Only this code prefers the server's detail to the table. A detail of nothing but blanks is
    // trimmed to empty and falls through to the table's sentence.
    if (code == INVALID_PARAM && !StringUtils::trim(refusal.faultDetail).isEmpty())
        return refusal.faultDetail;
    if (reasons.contains(code))
        return reasons[code];
    if (!refusal.faultString.orEmpty().isEmpty())
        return refusal.faultString;
    // A web page that happens to hold ";" reads as a refusal that names nothing.
    return code.isEmpty() ? Unreadable : u"登录被拒绝(%1)"_s.arg(code);
}

/// Which step failed, for a fault that is no refusal in the server's words.
QString reasonOfFailure(const std::optional<FaultEvent> &event)
{
    // A fault without an event is treated as a message that could not be sent.
    const QString code = event ? event->message.faultCode.orEmpty() : TransportFault::MessageSend;
    if (code == TransportFault::MessageSend)
        return u"无法连接后台,请检查网络和服务器地址"_s;
    if (code == TransportFault::RequestTimeout)
        return u"后台应答超时,请稍后再试"_s;
    if (code == TransportFault::CallFailed)
        return u"无法访问后台服务"_s;
    // The connection broke after the request left, or what came back could not be read: the code is the same.
    if (code == TransportFault::DeliveryInDoubt)
        return u"后台的应答中断或无法识别,请检查网络和服务器地址"_s;
    if (code == TransportFault::AcknowledgeFailed)
        return Unreadable;
    // The event exists here: without one, the code is MessageSend and the function has already
    // returned.
    const ErrorMessage &fault = event->message;
    if (ExceptUtil::isSessionLoss(fault))
        return u"后台的会话已失效,请重新登录"_s;
    // The detail goes before the fault string. When both are empty, the sentence stands without
    // its colon.
    const QString said = (fault.faultDetail.orEmpty().isEmpty() ? fault.faultString : fault.faultDetail).orEmpty();
    return said.isEmpty() ? u"后台出错"_s : u"后台出错: "_s + said;
}

// A mobile device has its UUID sent as the mac, with a fixed ip and no computer name; any other
// device sends what MachineManager knows. The three fields are logged as they stand in the
// request, with absent ones shown as empty.
void identifyDevice(LoginAppDto &request)
{
    const bool isMobile = Device::current().isMobile;
    request.set_mac(isMobile ? UUIDUtil::getUUID() : MachineManager::getMac());
    request.set_ip(isMobile ? "192.168.1.1" : MachineManager::getIp());
    request.set_computerName(isMobile ? QString() : MachineManager::getComputerInfo().orEmpty());
    consoleLine(u"mac: %1 ip: %2 computerName: %3"_s.arg(request.mac().orEmpty(), request.ip().orEmpty(),
                                                         request.computerName().orEmpty()));
}

} // namespace

LoginUtil::LoginUtil(QString appCode, QString usercode, QString password, QString hotelOrHotelGroupCode,
                     QString loginType, QString clientType)
    : m_appCode(std::move(appCode))
    , m_userCode(std::move(usercode))
    , m_password(std::move(password))
    , m_hotelOrHotelGroupCode(std::move(hotelOrHotelGroupCode))
    , m_loginType(std::move(loginType))
    , m_clientType(std::move(clientType))
{
}

void LoginUtil::startLogin()
{
    LoginFacadeService::loginCenter(m_userCode, m_password, m_hotelOrHotelGroupCode, m_loginType,
                                    {this, std::bind_front(&LoginUtil::presentToken, this)},
                                    {this, std::bind_front(&LoginUtil::fault, this)});
}

void LoginUtil::presentToken(const Text &token)
{
    // An empty token counts like an absent one. The login ends before the second call, and the
    // token held by UserManager stays as it was.
    if (token.orEmpty().isEmpty()) {
        emit loginFailed(Unreadable);
        return;
    }
    // An Error thrown while the token is stored or the request is built or sent becomes
    // loginFailed, so that the login still ends in a signal. Faults that arrive later do not pass
    // through here but reach fault.
    try {
        // Has to come before makeRequest, which reads the token back from UserManager.
        UserManager::setToken(token);
        LoginFacadeService::loginAppById(makeRequest(), m_appCode,
                                         {this, std::bind_front(&LoginUtil::takeSession, this)},
                                         {this, std::bind_front(&LoginUtil::fault, this)});
    } catch (const Error &error) {
        emit loginFailed(error.message());
    }
}

Ref<LoginAppDto> LoginUtil::makeRequest() const
{
    const QDateTime runTime = UserManager::getRunTimeClient();
    auto request = make<LoginAppDto>();
    request->set_token(UserManager::getToken());
    identifyDevice(*request);
    request->set_loginType(m_loginType);
    request->set_loginTypeCode(m_hotelOrHotelGroupCode);
    request->set_loginTimeClient(Clock::now());
    request->set_clientType(m_clientType);
    // A run time that is not valid is replaced by the current time.
    request->set_runTimeClient(runTime.isValid() ? runTime : Clock::now());
    return request;
}

void LoginUtil::takeSession(const Ref<UserDto> &userDto)
{
    // Cleared before either signal, so that a slot that is called directly already finds the
    // session marked as valid. A reply without a user clears it too.
    Service::session_invalid = false;
    if (userDto)
        emit loginSuccess(userDto);
    else
        emit loginFailed(Unreadable);
}

void LoginUtil::fault(const std::optional<FaultEvent> &event)
{
    // Done before the signal, so that a listener that starts another login at once does so after
    // the clearing and does not lose its new channel to it.
    Service::clearChannelSet();
    const bool isRefusal = event && ExceptUtil::isBusinessFault(event->message);
    emit loginFailed(isRefusal ? reasonOfRefusal(event->message) : reasonOfFailure(event));
}

} // namespace zebo
