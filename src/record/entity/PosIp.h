#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One server address under a code.
class PosIp : public OperationInfo {
    RECORD(PosIp, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, serverIp)
};

} // namespace zebo
