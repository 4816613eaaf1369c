#pragma once

#include "record/entity/BaseEntity.h"

namespace zebo {

/// What the server needs to restore a lost session.
class SessionDto : public BaseEntity {
    RECORD(SessionDto, BaseEntity)
    FIELD(Text, workStationId)
    FIELD(Text, hotelGroupId)
    FIELD(Text, hotelId)
    FIELD(Text, userId)
    FIELD(Text, loginType)
    FIELD(QDateTime, loginTimeClient)
    FIELD(QDateTime, loginTimeAppserver) ///< With a small s, unlike that of `UserDto`.
    FIELD(Text, appId)
    FIELD(QDateTime, bizDate)
    FIELD(Text, cashier) ///< The shift.
};

} // namespace zebo
