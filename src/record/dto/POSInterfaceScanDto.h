#pragma once

#include "record/Record.h"

namespace zebo {

/// A transaction paid by scanned code.
class POSInterfaceScanDto : public Record {
    RECORD(POSInterfaceScanDto, Record)
    FIELD(Text, hotel_out_id)
    FIELD(Text, master_id)
    FIELD(Text, rsv_no)
    FIELD(Text, descript)
    FIELD(Text, scan_channel)
    FIELD(Text, fee)
    FIELD(Text, trade_no)
    FIELD(Text, refund_id)
    FIELD(Text, pay_status)
    FIELD(Text, account_status)
    FIELD(Text, scanPayId)
    FIELD(Text, empno)
};

} // namespace zebo
