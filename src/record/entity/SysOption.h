#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One system option of a hotel.
class SysOption : public OperationInfo {
    RECORD(SysOption, OperationInfo, Index{"index_1", "hotelGroupId,hotelId,catalog,item"})
    FIELD(Text, catalog)
    FIELD(Text, item)
    FIELD(Text, setValue) ///< The value in force.
    FIELD(Text, defValue)
    FIELD(Text, isMod, "F")
    FIELD(Text, remark, "")
    FIELD(Text, descriptEn, "")
    FIELD(Text, descript, "")
    FIELD(Text, isHalt, "F")
    FIELD(Text, listOrder, "0")
    FIELD(Text, ctrlStr)
};

} // namespace zebo
