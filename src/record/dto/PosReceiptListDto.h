#pragma once

#include "record/Record.h"

namespace zebo {

/// A receipt entry of a bill.
class PosReceiptListDto : public Record {
    RECORD(PosReceiptListDto, Record)
    FIELD(Text, accnt, "")
    FIELD(Text, pcrec, "")
    FIELD(Text, tableno, "")
    FIELD(Text, sta, "")
    FIELD(Text, companyName, "")
    FIELD(Text, receiptNo, "")
    FIELD(Text, amount)
    FIELD(Text, remark, "")
    FIELD(Text, createUser, "")
    FIELD(QDateTime, createDatetime)
    FIELD(Text, receiptId)
    FIELD(Text, detailId)
    FIELD(Text, modifyUser)
};

} // namespace zebo
