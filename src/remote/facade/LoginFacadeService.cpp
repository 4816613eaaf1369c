#include "remote/facade/LoginFacadeService.h"

#include "platform/HttpClient.h"
#include "platform/RemotingChannel.h"
#include "record/dto/LoginAppDto.h"
#include "record/dto/UserDto.h"
#include "remote/service/RemoteConn.h"

namespace zebo {

namespace {

QString loginCenterUrl()
{
    const qsizetype position = RemoteConn::endpoint.indexOf(u"messagebroker");
    return RemoteConn::endpoint.first(std::max<qsizetype>(position, 0)) + u"loginCenter"_s;
}

void postForm(const FormFields &fields, const Callback<Text> &success, const FaultCallback &fault)
{
    const auto onReply = [success, fault](const HttpReply &reply) {
        const LoginCenterReply read = LoginCenterReply::read(reply.text());
        if (read.token)
            success(*read.token);
        else
            fault(read.refusal);
    };
    const auto onFailure = [fault](const HttpFailure &failure) {
        FaultEvent event;
        event.message.faultCode = TransportFault::codeOf(failure.reason);
        event.message.faultString = "登录失败";
        event.message.faultDetail = failure.text;
        fault(event);
    };
    HttpRequest request;
    request.url = loginCenterUrl();
    HttpClient::postForm(request, fields, onReply, onFailure);
}

Ref<UserDto> sessionOrNone(const amf::Value &reply)
{
    try {
        return fromValue<Ref<UserDto>>(reply);
    } catch (const WireTypeError &) {
        return {};
    }
}

} // namespace

LoginCenterReply LoginCenterReply::read(const QString &reply)
{
    if (!reply.contains(u';'))
        return {reply, {}};
    LoginCenterReply read;
    ErrorMessage &message = read.refusal.message;
    for (const QString &piece : reply.split(u';')) {
        const QStringList parts = piece.split(u'=');
        if (parts.size() < 2)
            continue;
        if (parts[0] == u"faultCode")
            message.faultCode = parts[1];
        else if (parts[0] == u"faultString")
            message.faultString = parts[1];
        else if (parts[0] == u"faultDetail")
            message.faultDetail = parts[1];
    }
    message.extendedData = amf::Value::object({{u"from"_s, "QX"}});
    return read;
}

void LoginFacadeService::loginCenter(const Text &userName, const Text &password, const Text &typeCode, const Text &type,
                                     const Callback<Text> &success, const FaultCallback &fault)
{
    loginCenter4QrCode(userName, password, typeCode, type, "0", success, fault);
}

void LoginFacadeService::loginCenter4QrCode(const Text &userName, const Text &password, const Text &typeCode,
                                            const Text &type, const Text &pwdMode, const Callback<Text> &success,
                                            const FaultCallback &fault)
{
    postForm({{u"userName"_s, userName.orEmpty()},
              {u"password"_s, password.orEmpty()},
              {u"typeCode"_s, typeCode.orEmpty()},
              {u"type"_s, type.orEmpty()},
              {u"pwdMod"_s, pwdMode.orEmpty()}},
             success, fault);
}

void LoginFacadeService::cardloginCenter(const Text &cardcode, const Text &typeCode, const Text &type,
                                         const Callback<Text> &success, const FaultCallback &fault)
{
    postForm({{u"cardCode"_s, cardcode.orEmpty()}, {u"typeCode"_s, typeCode.orEmpty()}, {u"type"_s, type.orEmpty()}},
             success, fault);
}

void LoginFacadeService::loginAppById(const Ref<LoginAppDto> &loginAppDto, const Text &appCode,
                                      const Callback<Ref<UserDto>> &success, const FaultCallback &fault)
{
    sendLoginAppById(
        loginAppDto, appCode, [success](const amf::Value &reply) { success(sessionOrNone(reply)); }, fault);
}

} // namespace zebo
