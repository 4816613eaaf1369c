#pragma once

#include "record/entity/BaseEntity.h"

namespace zebo {

/// The request of the application login.
class LoginAppDto : public BaseEntity {
    RECORD(LoginAppDto, BaseEntity)
    FIELD(Text, token) ///< From the login centre, a secret.
    FIELD(Text, mac)   ///< The identity of the device.
    FIELD(Text, computerName)
    FIELD(Text, ip)
    FIELD(Text, appType)
    FIELD(Text, loginType)
    FIELD(Text, loginTypeCode) ///< The hotel code, in upper case.
    FIELD(QDateTime, loginTimeClient)
    FIELD(QDateTime, runTimeClient)
    FIELD(Text, clientType)
};

} // namespace zebo
