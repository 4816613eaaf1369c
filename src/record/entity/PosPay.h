/*
 * Carries a payment line as plain data. It overlaps with `PosAccount`, but neither derives from
 * the other, so values must be copied field by field.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// A payment line.
class PosPay : public OperationInfo {
    // The names differ in places: the card is `cardcode` here and `cardno` in `PosAccount`, and
    // there is no `paycode` or `amount` here. Match the fields by name when copying.
    RECORD(PosPay, OperationInfo)
    FIELD(Text, accnt)
    FIELD(Text, inumber)
    FIELD(Text, anumber)
    FIELD(Text, subid)
    FIELD(Text, trand)
    FIELD(Text, taccnt)
    FIELD(Text, tnumber)
    FIELD(Text, tsubid)
    FIELD(Text, shift)
    FIELD(Text, empid)
    FIELD(Text, tshift)
    FIELD(Text, tempid)
    FIELD(QDateTime, bizDate)
    FIELD(QDateTime, logdate)
    FIELD(QDateTime, tbdate)
    FIELD(QDateTime, oldate)
    FIELD(Text, opccode)
    FIELD(Text, pccode)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, paytype)
    FIELD(Text, numb)
    FIELD(Text, charge)
    FIELD(Text, credit)
    FIELD(Text, bal)
    FIELD(Text, billno)
    FIELD(Text, foliono)
    FIELD(Text, orderno)
    FIELD(Text, sign)
    FIELD(Text, flag)
    FIELD(Text, sta)
    FIELD(Text, reason)
    FIELD(Text, info1)
    FIELD(Text, info2)
    FIELD(Text, bank)
    FIELD(Text, cardcode)
    FIELD(Text, dtlAccnt)
};

} // namespace zebo
