/*
 * Ties a station to outlets and printers as plain data on top of `OperationInfo`.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// A station with its printers.
class PosStation : public OperationInfo {
    // The numbered printers are separate text fields, not a list. `toJson` leaves lists out, so
    // this form lets them reach the JSON when they are set.
    RECORD(PosStation, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, pccodes)
    FIELD(Text, pccode)
    FIELD(Text, printers)
    FIELD(Text, tag)
    FIELD(Text, tag1)
    FIELD(Text, tag2)
    FIELD(Text, tag3)
    FIELD(Text, tag4)
    FIELD(Text, tag5)
    FIELD(Text, billprinter)
    FIELD(Text, localprinter)
    FIELD(Text, printer1)
    FIELD(Text, printer2)
    FIELD(Text, printer3)
    FIELD(Text, printer4)
    FIELD(Text, printer5)
    FIELD(Text, listOrder)
    FIELD(Text, isHalt)
    FIELD(Text, isGroup)
    FIELD(Text, groupCode)
    FIELD(Text, codeType)
};

} // namespace zebo
