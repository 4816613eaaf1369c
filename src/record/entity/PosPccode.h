#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// An outlet: a restaurant or another point of sale of the hotel.
class PosPccode : public OperationInfo {
    RECORD(PosPccode, OperationInfo)
    FIELD(Text, taCode)
    FIELD(Text, code) ///< What other records carry as `pccode`.
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, menuType)
    FIELD(Text, dscRate)
    FIELD(Text, serveRate)
    FIELD(Text, taxRate)
    FIELD(Text, decLength)
    FIELD(Text, decMode)
    FIELD(Text, groundBmp)
    FIELD(Text, quantity)
    FIELD(Text, overquan)
    FIELD(Text, deptno)
    FIELD(Text, language)
    FIELD(Text, remark)
    FIELD(Text, exp1)
    FIELD(Text, exp2)
    FIELD(Text, exp3)
    FIELD(Text, exp4)
    FIELD(Text, isGroup)
    FIELD(Text, groupCode)
    FIELD(Text, codeType)
    FIELD(Text, isHalt)
    FIELD(Text, listOrder)
    FIELD(Text, profitCenter)
    FIELD(Text, storage)
    FIELD(Text, staticalCode)
    FIELD(Text, sowingNum)
};

} // namespace zebo
