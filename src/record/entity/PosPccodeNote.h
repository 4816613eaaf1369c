#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One menu that one outlet offers.
class PosPccodeNote : public OperationInfo {
    RECORD(PosPccodeNote, OperationInfo)
    FIELD(Text, pccode)   ///< The outlet.
    FIELD(Text, noteCode) ///< The menu: a code of the list "pos_note".
    FIELD(Text, isHalt)   ///< "F" while in use.
    FIELD(Text, listOrder)
    FIELD(Text, isGroup)
    FIELD(Text, groupCode)
    FIELD(Text, codeType)
    FIELD(QDateTime, effectiveDate) ///< The first business day, if there is one.
    FIELD(QDateTime, expiryDate)    ///< The last business day, if there is one.
};

} // namespace zebo
