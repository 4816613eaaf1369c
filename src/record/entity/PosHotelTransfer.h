#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// The hotel that a charge is transferred to, with the codes to post it under.
class PosHotelTransfer : public OperationInfo {
    RECORD(PosHotelTransfer, OperationInfo)
    FIELD(Text, transferHotelGroupId)
    FIELD(Text, transferHotelId)
    FIELD(Text, transactionPmsCode)
    FIELD(Text, transactionPmsDescript)
    FIELD(Text, transferServerIp)
    FIELD(Text, transactionArCode)
    FIELD(Text, transactionArDescript)
    FIELD(Text, transferHotelCode)
    FIELD(Text, transferHotelDescript)
};

} // namespace zebo
