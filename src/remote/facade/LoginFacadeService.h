#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class LoginAppDto;
class SessionDto;
class UserDto;

/// What the login centre answered.
struct LoginCenterReply {
    std::optional<QString> token; ///< None for a refusal.
    FaultEvent refusal;           ///< A business fault marked "QX", with the fields that the reply named.

    /// A reply without ";" is the token, an empty one too. Any other is a refusal of pieces "name=value" separated
    /// by ";": a value ends at the next "=", and a piece without "=" or with another name is skipped.
    static LoginCenterReply read(const QString &reply);
};

/// The two steps of a login, and the reset of a lost session.
///
/// The first step is a form posted to the login centre, outside the session rules, the busy mask and the fault router.
/// It answers the login token. A refusal is a business fault with a code of `BizExceptionConstant`; a login centre that
/// cannot be reached, or answers with an HTTP status of failure, gives a fault with the string "登录失败", the
/// `TransportFault` code of what went wrong and the HTTP client's words for it as the detail.
class LoginFacadeService {
    FACADE(LoginFacadeService, "ssoAppFacadeService");

    /// Checks a user's password at a hotel or hotel group (`typeCode`), for a login type (`type`).
    static void loginCenter(const Text &userName, const Text &password, const Text &typeCode, const Text &type,
                            const Callback<Text> &success, const FaultCallback &fault);
    /// Trades the token for the session. Any reply is a success: one that is no session record gives none.
    static void loginAppById(const Ref<LoginAppDto> &loginAppDto, const Text &appCode,
                             const Callback<Ref<UserDto>> &success = {}, const FaultCallback &fault = {});
    /// Rebuilds a lost session on the server.
    OPERATION(resetSession, amf::Value(Ref<SessionDto> sessionDto), Forced);

    // Offered by the server; no screen calls them.
    static void cardloginCenter(const Text &cardcode, const Text &typeCode, const Text &type,
                                const Callback<Text> &success, const FaultCallback &fault);
    static void loginCenter4QrCode(const Text &userName, const Text &password, const Text &typeCode, const Text &type,
                                   const Text &pwdMode, const Callback<Text> &success, const FaultCallback &fault);
    OPERATION(destroySession, amf::Value());

private:
    OPERATION(sendLoginAppById, amf::Value(Ref<LoginAppDto> loginAppDto, Text appCode), WireName{"loginAppById"},
              Forced, NoBusyMask);
};

} // namespace zebo
