#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// The definition of one right.
class UserPosAuth : public OperationInfo {
    RECORD(UserPosAuth, OperationInfo)
    FIELD(Text, appCode)
    FIELD(Text, code) ///< "module!function!operation"
    FIELD(Text, parentCode)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, authFlag) ///< Position 1: a supervisor may grant it on the spot.
    FIELD(Text, isHalt)
    FIELD(Text, listOrder)
};

} // namespace zebo
