#pragma once

#include "record/entity/ItemFlag.h"
#include "record/entity/OperationInfo.h"

namespace zebo {

/// A pending line: a dish that is picked and saved for a bill, but not yet sent to the kitchen.
class PosOrder : public OperationInfo {
    RECORD(PosOrder, OperationInfo)
    FIELD(Text, pcid) ///< The id of the work station that picked it.
    FIELD(Text, accnt)
    FIELD(Text, inumber) ///< Other than zero, it marks the name with "**".
    FIELD(Text, tnumber)
    FIELD(Text, anumber)
    FIELD(Text, mnumber)
    FIELD(Text, type)
    FIELD(Text, orderno)  ///< "0" until the line is sent.
    FIELD(Text, condCode) ///< The codes of the cooking requirements, joined by ",".
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, noteCode)
    FIELD(Text, sortCode)
    FIELD(Text, pluCode) ///< The menu item.
    FIELD(Text, tocode)
    FIELD(Text, pinumber)
    FIELD(Text, unit)
    FIELD(Text, price)
    FIELD(Text, number) ///< The quantity, which may be fractional.
    FIELD(Text, amount)
    FIELD(Text, sta)
    FIELD(Text, flag)         ///< The item's flags: see `ItemFlag`.
    FIELD(Text, flag1)        ///< Ten flags: see `LineFlag`.
    FIELD(Text, empid)        ///< Who picked it.
    FIELD(QDateTime, logdate) ///< When it was picked.
    FIELD(Text, saleid)
    FIELD(Text, tableno)
    FIELD(Text, siteno)
    FIELD(Text, cook) ///< The names of the cooking requirements, then the remark, joined by ",".
    FIELD(Text, remark)
    FIELD(Text, printer)
    FIELD(Text, empid1)
    FIELD(Text, empid2)
    FIELD(Text, empid3)
    FIELD(Text, dsc) ///< The discount; on a gift line, the whole amount.
    FIELD(Text, srv)
    FIELD(Text, tax)
    FIELD(Text, info)
    FIELD(Text, appid)
    FIELD(Text, openid)
    FIELD(Text, cardno)
};

} // namespace zebo
