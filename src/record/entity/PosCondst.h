#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One group of cooking requirements.
class PosCondst : public OperationInfo {
    RECORD(PosCondst, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, pccode)
    FIELD(Text, sortCode) ///< The categories that it applies to; empty for all.
    FIELD(Text, isHalt)   ///< "F" while in use.
    FIELD(Text, listOrder)
    FIELD(Text, codeType)
    FIELD(Text, groupCode)
    FIELD(Text, isGroup)
    FIELD(int, itemNum)
};

} // namespace zebo
