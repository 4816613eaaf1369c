#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// A user of the hotel's system.
class User : public OperationInfo {
    RECORD(User, OperationInfo)
    FIELD(Text, deptId)
    FIELD(Text, code, "")
    FIELD(Text, cardno)
    FIELD(Text, cashier) ///< The shift chosen after login.
    FIELD(Text, name)
    FIELD(Text, nameEn)
    FIELD(Text, password) ///< Set only to ask for a supervisor's approval.
    FIELD(Text, deptCode)
    FIELD(Text, job)
    FIELD(QDateTime, lockDate)
    FIELD(Text, language)
    FIELD(Text, phone)
    FIELD(QDateTime, birth)
    FIELD(Text, lockStatus, "N")
    FIELD(Text, isFuncSpecial)
    FIELD(QDateTime, loginDate)
    FIELD(Text, mobile)
    FIELD(Text, sex)
    FIELD(Text, bb)
    FIELD(Text, country)
    FIELD(Text, cacheId)
    FIELD(Text, isHalt, "F")
    FIELD(Text, listOrder)
    FIELD(Text, saveId)
    FIELD(Text, extraFlag, "00000000000000000000") ///< Position 3: a waiter.
    FIELD(Text, email)
    FIELD(Text, authPassword)
};

} // namespace zebo
