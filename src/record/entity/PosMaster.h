#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// The head of one bill. The server owns it; what the handheld does not use, it passes back as it came.
class PosMaster : public OperationInfo {
    RECORD(PosMaster, OperationInfo)
    FIELD(Text, accnt) ///< The bill number, given by the server.
    FIELD(Text, type1)
    FIELD(Text, type2)
    FIELD(Text, type3) ///< The statistics code (统计码).
    FIELD(Text, type4)
    FIELD(Text, type5)
    FIELD(Text, pccode) ///< The outlet.
    FIELD(Text, mode)
    FIELD(Text, shift)
    FIELD(Text, empid) ///< The waiters' codes, each followed by ",".
    FIELD(Text, sta)   ///< "I" open, "O" settled, "C" revoked; only the server sets it.
    FIELD(Text, osta)
    FIELD(QDateTime, bizDate)
    FIELD(Text, tableno)
    FIELD(Text, exttableno) ///< In the bill list, the table's name.
    FIELD(Text, gsts)       ///< The number of guests.
    FIELD(Text, children)
    FIELD(Text, phone)
    FIELD(Text, market)
    FIELD(Text, source)
    FIELD(Text, haccnt)
    FIELD(Text, name)
    FIELD(Text, cusno)
    FIELD(Text, cusinfo)
    FIELD(Text, cardno)
    FIELD(Text, cardinfo)
    FIELD(Text, saleid)
    FIELD(Text, saleinfo)
    FIELD(Text, dsc)
    FIELD(Text, reason)
    FIELD(Text, srv)
    FIELD(Text, tax)
    FIELD(Text, amount)
    FIELD(Text, amount1)
    FIELD(Text, amount2)
    FIELD(Text, amount3)
    FIELD(Text, amount4)
    FIELD(Text, amount5)
    FIELD(Text, maxamount)
    FIELD(Text, charge)
    FIELD(Text, credit)
    FIELD(Text, bal)
    FIELD(Text, billno)
    FIELD(Text, dscamount)
    FIELD(Text, srvamount)
    FIELD(Text, taxamount)
    FIELD(Text, paycode)
    FIELD(Text, extra)
    FIELD(Text, lastnum)
    FIELD(Text, lastrnum)
    FIELD(Text, lastpnum)
    FIELD(Text, pcrec)
    FIELD(Text, cmscode)
    FIELD(Text, receiptNo)
    FIELD(Text, receiptAmount)
    FIELD(Text, info)
    FIELD(Text, toaccnt)
    FIELD(Text, accntinfo)
    FIELD(Text, resno)
    FIELD(Text, qrCode)
};

} // namespace zebo
