#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One entry of a named code list.
class CodeBase : public OperationInfo {
    RECORD(CodeBase, OperationInfo, Index{"index_1", "hotelGroupId,hotelId,parentCode,code"})
    FIELD(Text, parentId, "")
    FIELD(Text, descript, "")
    FIELD(Text, descriptEn, "")
    FIELD(Text, codeType, "")
    FIELD(Text, code, "")
    FIELD(Text, codeCategory, "")
    FIELD(Text, groupCode, "")
    FIELD(Text, isSys, "F")
    FIELD(Text, isGroup, "F")
    FIELD(Text, isHalt, "") ///< "F" while in use.
    FIELD(Text, listOrder, "0")
    FIELD(Text, parentCode, "") ///< The list: "pos_note", "pos_remark", "pos_return_reason".
    FIELD(Text, maxLen, "30")
    FIELD(Text, flag, "")
    FIELD(bool, selected)
};

} // namespace zebo
