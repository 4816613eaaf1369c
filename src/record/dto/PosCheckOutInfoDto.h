#pragma once

#include "record/Record.h"

namespace zebo {

/// The payment that settles a bill in varnel mode.
class PosCheckOutInfoDto : public Record {
    RECORD(PosCheckOutInfoDto, Record)
    FIELD(Text, payCode, "") ///< "PUN_WEIXIN", "PUN_ALIPAY" or "PUN_ROOM".
    FIELD(Text, reason, "")
    FIELD(Text, info1, "")
    FIELD(Text, info2, "")  ///< Room posting: "guest[room]".
    FIELD(Text, cardNo, "") ///< The scanned payment code, a secret.
    FIELD(Text, credit)     ///< The amount to settle.
    FIELD(Text, balance)
    FIELD(Text, masterId, "") ///< Room posting: the guest's number.
    FIELD(Text, raccnt, "")
    FIELD(Text, tag)
    FIELD(Text, foliono, "")
    FIELD(Text, orderno, "")
    FIELD(Text, cardAccntMasterId)
    FIELD(Text, sign, "00000000000000000000") ///< Position 1: paid by scanned code.
};

} // namespace zebo
