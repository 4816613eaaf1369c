/*
 * Carries one payment of a bill as plain data, with its row id, hotel and change stamps inherited
 * from `OperationInfo`.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// One payment of a bill, made at `createDatetime`.
class PosAccount : public OperationInfo {
    // `amount`, `credit` and `bal` are `Text`, so they must be converted before they are added up.
    // `bizDate` is held apart from `createDatetime`, so the two need not name the same day.
    RECORD(PosAccount, OperationInfo)
    FIELD(Text, accnt)
    FIELD(Text, number)
    FIELD(Text, inumber)
    FIELD(Text, subid)
    FIELD(Text, shift)
    FIELD(Text, pccode)
    FIELD(Text, tableno)
    FIELD(Text, empid)
    FIELD(QDateTime, bizDate)
    FIELD(QDateTime, logdate)
    FIELD(Text, paycode) ///< "PUN_ALIPAY", "PUN_WEIXIN" or "PUN_ROOM".
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, paytype)
    FIELD(Text, amount)
    FIELD(Text, credit) ///< The amount paid.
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
    FIELD(Text, cardno)
    FIELD(Text, dtlAccnt)
};

} // namespace zebo
