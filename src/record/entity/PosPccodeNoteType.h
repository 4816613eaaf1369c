#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One menu of an outlet for one type of bill.
class PosPccodeNoteType : public OperationInfo {
    RECORD(PosPccodeNoteType, OperationInfo)
    FIELD(Text, pccode)
    FIELD(Text, masterType)
    FIELD(Text, noteCode)
    FIELD(Text, isHalt)
    FIELD(Text, listOrder)
    FIELD(Text, isGroup)
    FIELD(Text, groupCode)
    FIELD(Text, codeType)
};

} // namespace zebo
