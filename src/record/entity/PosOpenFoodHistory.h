#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// A dish that was once entered by hand.
class PosOpenFoodHistory : public OperationInfo {
    RECORD(PosOpenFoodHistory, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, helpcode)
    FIELD(Text, unit)
    FIELD(Text, price)
    FIELD(Text, number)
    FIELD(Text, cook)
};

} // namespace zebo
