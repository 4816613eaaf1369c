/*
 * Records a coupon's use as plain data, repeating the coupon's description beside its code.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One use of a coupon.
class PosCouponUserDetail : public OperationInfo {
    // The descriptions are fields of this row, not links to `PosCouponType`, so a later change to
    // a type does not by itself alter them.
    RECORD(PosCouponUserDetail, OperationInfo)
    FIELD(Text, couponCode)
    FIELD(Text, couponDescript)
    FIELD(Text, no)
    FIELD(QDateTime, bizDate)
    FIELD(Text, shift)
    FIELD(Text, pccode)
    FIELD(Text, pccodeDescript)
    FIELD(Text, gsts)
    FIELD(Text, plucode)
    FIELD(Text, pluDescript)
    FIELD(Text, amount)
    FIELD(Text, paycode)
    FIELD(Text, paycodeDescript)
    FIELD(Text, sta)
    FIELD(Text, remark)
    FIELD(Text, amount1)
    FIELD(Text, amount2)
    FIELD(QDateTime, date1)
    FIELD(QDateTime, date2)
    FIELD(Text, exp1)
    FIELD(Text, exp2)
    FIELD(Text, number1)
    FIELD(Text, number2)
};

} // namespace zebo
