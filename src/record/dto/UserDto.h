#pragma once

#include "record/entity/App.h"
#include "record/entity/BaseEntity.h"
#include "record/entity/Hotel.h"
#include "record/entity/HotelGroup.h"
#include "record/entity/User.h"
#include "record/entity/WorkStation.h"

namespace zebo {

/// The session as the login returns it. Its JSON text is the header of every later call.
class UserDto : public BaseEntity {
    RECORD(UserDto, BaseEntity)
    FIELD(Ref<User>, user)
    FIELD(Ref<WorkStation>, workStation)
    FIELD(Ref<Hotel>, hotel)
    FIELD(Ref<HotelGroup>, hotelGroup)
    FIELD(Ref<App>, app)
    FIELD(Text, authCode)         ///< Joined by ","; dropped once a call has carried it.
    FIELD(QDateTime, currentDate) ///< The server's clock at login.
    FIELD(Text, loginType)        ///< "LOGIN_TYPE_HOTEL" or "LOGIN_TYPE_GROUP".
    FIELD(QDateTime, loginTimeClient)
    FIELD(QDateTime, loginTimeAppServer)
    FIELD(Text, idle)
    FIELD(Text, version)
    FIELD(QDateTime, bizDate) ///< The business date.
    FIELD(Text, alert)
    FIELD(Text, buildingStr)
    FIELD(Text, cashier) ///< Not the chosen shift: that is the user's `cashier`.
};

} // namespace zebo
