/*
 * Describes a printer and its settings as plain data on top of `OperationInfo`.
 */
#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// A printer of the hotel.
class PosPrinter : public OperationInfo {
    // `available` is a real `bool`, unlike the text flags of other records. In `toJson` it comes
    // out quoted, as "true" or "false".
    RECORD(PosPrinter, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, ipAddr)
    FIELD(Text, printMode)
    FIELD(Text, printerType)
    FIELD(Text, printServer)
    FIELD(Text, dishChk)
    FIELD(Text, sta)
    FIELD(Text, osta)
    FIELD(Text, valueSta)
    FIELD(Text, printer1)
    FIELD(Text, set0)
    FIELD(Text, set1)
    FIELD(Text, set2)
    FIELD(Text, set3)
    FIELD(Text, set4)
    FIELD(Text, set5)
    FIELD(Text, set6)
    FIELD(Text, serverCode)
    FIELD(bool, available)
};

} // namespace zebo
