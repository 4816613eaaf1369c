#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// The version of one synchronised table: `modifyDatetime` is when the server last changed it.
class CodeCache : public OperationInfo {
    RECORD(CodeCache, OperationInfo, Index{"index_1", "hotelGroupId,hotelId,modifyDatetime"},
           Index{"index_2", "hotelGroupId,hotelId,entityName"})
    FIELD(Text, entityName) ///< The wire class name of the table's record.
    FIELD(Text, flexService)
    FIELD(Text, flexMethod)
};

} // namespace zebo
