/*
 * Holds a role's discount settings as plain data.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// The discounts that a role may give.
class PosRoleDiscounts : public OperationInfo {
    // The settings are `Text`, so numeric ones need converting before they are compared: as text,
    // "9" sorts after "10".
    RECORD(PosRoleDiscounts, OperationInfo)
    FIELD(Text, fullDsc)
    FIELD(Text, singleDsc)
    FIELD(Text, quotaDsc)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, quotaEnt)
    FIELD(Text, mode)
    FIELD(Text, flag)
    FIELD(Text, dc1)
    FIELD(Text, dc2)
    FIELD(Text, dc3)
    FIELD(Text, dc4)
    FIELD(Text, p1)
    FIELD(Text, p2)
    FIELD(Text, p3)
    FIELD(Text, p4)
};

} // namespace zebo
