/*
 * Keeps a report's definition as text in `reportString`, indexed by `code` within a hotel.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One report definition.
class MrtReport : public OperationInfo {
    RECORD(MrtReport, OperationInfo, Index{"index_1", "hotelGroupId,hotelId,code"})
    FIELD(Text, code)
    FIELD(Text, reportString)
};

} // namespace zebo
