#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One cooking requirement: a taste, a cooking method or an instruction to the kitchen.
class PosConddtl : public OperationInfo {
    RECORD(PosConddtl, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, helpcode)
    FIELD(Text, unit)
    FIELD(Text, price)
    FIELD(Text, empflag)
    FIELD(Text, barflag)
    FIELD(Text, condstCode) ///< The group.
    FIELD(Text, empid)
    FIELD(QDateTime, date)
    FIELD(Text, logid)
    FIELD(Text, wpcode)
    FIELD(Text, numbmode)
    FIELD(Text, number)
    FIELD(Text, ratemode)
    FIELD(Text, dscmode)
    FIELD(Text, dscrate)
    FIELD(Text, paycode)
    FIELD(Text, billprint)
    FIELD(Text, isHalt) ///< "F" while in use.
    FIELD(Text, kitchenmsg)
    FIELD(Text, listOrder)
    FIELD(Text, codeType) ///< On the screens, "S" when chosen and "0" when not.
    FIELD(Text, groupCode)
    FIELD(Text, isGroup)
};

} // namespace zebo
