#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// A table reservation.
class PosRes : public OperationInfo {
    RECORD(PosRes, OperationInfo)
    FIELD(Text, accnt) ///< The reservation number.
    FIELD(Text, type1)
    FIELD(Text, type2)
    FIELD(Text, type3)
    FIELD(Text, type4)
    FIELD(Text, type5)
    FIELD(QDateTime, resDate)
    FIELD(Text, resName) ///< The name under which it was made.
    FIELD(Text, pccode)  ///< The outlet's code; in the day's list, its name.
    FIELD(Text, mode)
    FIELD(Text, shift) ///< "1" 早班, "2" 中班, "3" 晚班, any other 夜班; in the day's list, the name.
    FIELD(Text, empid)
    FIELD(Text, sta) ///< "R" and "G" are waiting; "I" has become a bill.
    FIELD(Text, osta)
    FIELD(QDateTime, bizDate)
    FIELD(Text, tableType)
    FIELD(Text, tableno)
    FIELD(Text, exttableno)
    FIELD(Text, numb)
    FIELD(Text, gsts)
    FIELD(Text, children)
    FIELD(Text, market)
    FIELD(Text, source)
    FIELD(Text, haccnt)
    FIELD(Text, name)
    FIELD(Text, cusno)
    FIELD(Text, cusinfo)
    FIELD(Text, cardno)
    FIELD(Text, cardinfo)
    FIELD(Text, saleid)
    FIELD(Text, saleinfo) ///< The salesperson.
    FIELD(Text, phone)
    FIELD(Text, email)
    FIELD(Text, beginTime)
    FIELD(Text, endTime)
    FIELD(Text, arrtime)
    FIELD(Text, amount)
    FIELD(Text, type)
    FIELD(Text, paytype)
    FIELD(Text, pay)
    FIELD(Text, charge)
    FIELD(Text, toaccnt)
    FIELD(Text, accntinfo)
    FIELD(Text, cmscode)
    FIELD(Text, info) ///< The remark.
    FIELD(Text, love)
    FIELD(Text, qrCode)
};

} // namespace zebo
