#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One right granted to one user.
class UserPosAuthUserAuth : public OperationInfo {
    RECORD(UserPosAuthUserAuth, OperationInfo)
    FIELD(Text, userCode)
    FIELD(Text, roleCode)
    FIELD(Text, authCode) ///< The right's code, or "*" for all.
    FIELD(Text, authHotelGroupId)
    FIELD(Text, authHotelId)
};

} // namespace zebo
