#pragma once

#include "record/entity/ItemFlag.h"
#include "record/entity/OperationInfo.h"

namespace zebo {

/// A sent line: a dish that went to the kitchen and is posted to the bill. Only the server creates one.
class PosDetail : public OperationInfo {
    RECORD(PosDetail, OperationInfo)
    FIELD(Text, accnt)
    FIELD(Text, inumber) ///< Other than zero, it marks the name with "**".
    FIELD(Text, tnumber)
    FIELD(Text, anumber)
    FIELD(Text, mnumber)
    FIELD(Text, type)
    FIELD(Text, billno)
    FIELD(Text, orderno)
    FIELD(Text, sta)
    FIELD(Text, shift)
    FIELD(Text, empid)
    FIELD(QDateTime, bizDate)
    FIELD(Text, noteCode)
    FIELD(Text, sortCode)
    FIELD(Text, code) ///< The menu item; "CWF" is the charge per guest.
    FIELD(Text, tocode)
    FIELD(Text, condCode) ///< The codes of the cooking requirements, joined by ",".
    FIELD(Text, cook)     ///< The names of the cooking requirements, then the remark, joined by ",".
    FIELD(Text, printid)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, unit)
    FIELD(Text, number) ///< The quantity, which may be fractional.
    FIELD(Text, pinumber)
    FIELD(Text, price)
    FIELD(Text, amount)
    FIELD(Text, amount1)
    FIELD(Text, amount2)
    FIELD(Text, amount3)
    FIELD(Text, amount4)
    FIELD(Text, amount5)
    FIELD(Text, cost)
    FIELD(Text, flag)  ///< The item's flags: see `ItemFlag`.
    FIELD(Text, flag1) ///< Ten flags: see `LineFlag`.
    FIELD(Text, reason)
    FIELD(Text, dsc) ///< The discount.
    FIELD(Text, srv) ///< The service charge.
    FIELD(Text, srv0)
    FIELD(Text, srvDsc)
    FIELD(Text, tax)
    FIELD(Text, tax0)
    FIELD(Text, taxDsc)
    FIELD(Text, tableno)
    FIELD(Text, siteno)
    FIELD(Text, info)
    FIELD(Text, cardno)
    FIELD(Text, cardinfo)
    FIELD(Text, kitchen)
    FIELD(Text, pcid)
    FIELD(Text, empid1)
    FIELD(Text, empid2)
    FIELD(Text, empid3)
    FIELD(QDateTime, drawDate)
    FIELD(QDateTime, orderDate)
};

} // namespace zebo
