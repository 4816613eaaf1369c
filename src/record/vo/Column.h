#pragma once

#include "record/Record.h"

namespace zebo {

/// A column of a local table, and the record field that it stores.
class Column : public Record {
    RECORD(Column, Record)
    FIELD(Text, name)
    FIELD(Text, field)
    FIELD(Text, type)
};

} // namespace zebo
