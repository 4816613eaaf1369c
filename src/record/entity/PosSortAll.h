#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One category of one menu.
class PosSortAll : public OperationInfo {
    RECORD(PosSortAll, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, pluCode) ///< The menu.
    FIELD(Text, condst)
    FIELD(Text, tocode)
    FIELD(Text, isHalt) ///< "F" while in use.
    FIELD(Text, listOrder)
    FIELD(Text, codeType)
    FIELD(Text, groupCode)
    FIELD(Text, isGroup)
    FIELD(Text, itemNum, "0") ///< For a picked quantity; the menu asks `PickBatch` instead.
};

} // namespace zebo
