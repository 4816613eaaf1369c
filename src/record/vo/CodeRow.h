#pragma once

#include "record/Record.h"

namespace zebo {

/// A code with its name: a row of a chooser, or of any reply that lists codes.
///
/// It has no wire class name, so it reads from an object of any class.
class CodeRow : public Record {
    RECORD(CodeRow, Record)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, codeType)
};

} // namespace zebo
