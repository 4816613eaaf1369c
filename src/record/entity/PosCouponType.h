/*
 * Describes a coupon type as plain data on top of `OperationInfo`.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// A type of coupon.
class PosCouponType : public OperationInfo {
    // Outlet, `plucode` and `paycode` each have a description beside them, so code that changes
    // one of these codes must change its description too.
    RECORD(PosCouponType, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, pccode)
    FIELD(Text, pccodeDescript)
    FIELD(Text, plucode)
    FIELD(Text, pluDescript)
    FIELD(Text, paycode)
    FIELD(Text, paycodeDescript)
    FIELD(Text, gsts)
    FIELD(Text, exp1)
    FIELD(Text, exp2)
    FIELD(Text, exp3)
    FIELD(Text, flag)
    FIELD(QDateTime, date1)
    FIELD(QDateTime, date2)
    FIELD(QDateTime, date3)
    FIELD(Text, amount1)
    FIELD(Text, amount2)
    FIELD(Text, shift)
};

} // namespace zebo
