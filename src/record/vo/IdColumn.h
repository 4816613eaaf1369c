#pragma once

#include "record/Record.h"

namespace zebo {

/// The key column of a local table, and the record field that it stores.
class IdColumn : public Record {
    RECORD(IdColumn, Record)
    FIELD(Text, name)
    FIELD(Text, field)
    FIELD(Text, type)
    FIELD(bool, autoIncrement)
};

} // namespace zebo
