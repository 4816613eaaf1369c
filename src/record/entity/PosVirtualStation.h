/*
 * Mirrors part of `PosStation` without deriving from it, so neither can stand in for the other.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// A virtual station with its printers.
class PosVirtualStation : public OperationInfo {
    // Unlike `PosStation`, it has a single `pccode` and no `pccodes` or `printers`.
    RECORD(PosVirtualStation, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, pccode)
    FIELD(Text, tag)
    FIELD(Text, billprinter)
    FIELD(Text, localprinter)
    FIELD(Text, printer1)
    FIELD(Text, printer2)
    FIELD(Text, printer3)
    FIELD(Text, printer4)
    FIELD(Text, printer5)
    FIELD(Text, listOrder)
    FIELD(Text, isHalt)
};

} // namespace zebo
