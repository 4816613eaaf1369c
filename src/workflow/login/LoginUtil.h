#pragma once

#include "platform/RemotingEvents.h"
#include "record/Wire.h"

#include <QObject>

namespace zebo {

class LoginAppDto;
class UserDto;

/// One login: the login centre trades the password for a token, and the application login trades the token and the
/// device's identity for the session. The endpoints must be set before it starts.
///
/// It ends in exactly one of its two signals, unless the object ends first. A fault also clears the channel.
class LoginUtil : public QObject {
    Q_OBJECT

public:
    LoginUtil(QString appCode, QString usercode, QString password, QString hotelOrHotelGroupCode, QString loginType,
              QString clientType = {});

    void startLogin();

signals:
    void loginSuccess(const zebo::Ref<zebo::UserDto> &userDto);
    /// The reason: the server's refusal in its words, else what failed, the connection, the server or its answer.
    void loginFailed(const zebo::Text &error);

private:
    void presentToken(const Text &token);
    Ref<LoginAppDto> makeRequest() const;
    void takeSession(const Ref<UserDto> &userDto);
    void fault(const std::optional<FaultEvent> &event);

    const QString m_appCode;
    const QString m_userCode;
    const QString m_password;
    const QString m_hotelOrHotelGroupCode;
    const QString m_loginType;
    const QString m_clientType;
};

} // namespace zebo
