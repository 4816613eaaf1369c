#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// The quantities of a menu item for a business date.
class PosAccess : public OperationInfo {
    RECORD(PosAccess, OperationInfo)
    FIELD(QDateTime, bizDate)
    FIELD(Text, pluCode)
    FIELD(Text, pluUnit)
    FIELD(Text, number)
    FIELD(Text, number1)
    FIELD(Text, number2)
    FIELD(Text, payout)
    FIELD(Text, isHalt)
    FIELD(Text, listOrder)
    FIELD(Text, codeType)
    FIELD(Text, groupCode)
    FIELD(Text, isGroup)
};

} // namespace zebo
