/*
 * Declares one account code as plain data. Identity, hotel and change stamps come from
 * `OperationInfo` and its bases, and `toJson` from `BaseEntity`.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One code of the hotel's accounts, under which charges and payments are posted.
class CodeTransaction : public OperationInfo {
    // Both indexes start with the hotel group and hotel, so a code or a `descript` is looked up
    // within one hotel. The columns are named in plain text, and two of them are inherited, so a
    // field renamed here or in `EntityInfo` must be renamed in these strings too.
    RECORD(CodeTransaction, OperationInfo, Index{"index_1", "hotelGroupId,hotelId,code"},
           Index{"index_2", "hotelGroupId,hotelId,descript"})
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, moduCode, "")
    FIELD(Text, codeTag, "")
    FIELD(Text, commission, "")
    FIELD(Text, creditLimit, "")
    FIELD(Text, isNeedReason, "")
    FIELD(Text, scene, "")
    FIELD(Text, categoryCode, "")
    FIELD(Text, appScope, "")
    FIELD(Text, isRebate, "")
    FIELD(Text, catDept, "")
    FIELD(Text, catPosting, "")
    FIELD(Text, catBal, "")
    FIELD(Text, catSum, "")
    FIELD(Text, catInv, "")
    FIELD(Text, tailCode, "")
    FIELD(Text, arrangeCode, "")
    FIELD(Text, arAccnt, "")
    FIELD(Text, extraCategroy1, "")
    FIELD(Text, extraCategroy2, "")
    FIELD(Text, extraCategroy3, "")
    FIELD(Text, extraCategroy4, "")
    FIELD(Text, isShow, "")
    FIELD(Text, isHalt, "")
    FIELD(Text, listOrder, "")
    FIELD(Text, codeType, "")
    FIELD(Text, groupCode, "")
    FIELD(Text, isGroup, "F")
};

} // namespace zebo
