#pragma once

#include "record/Record.h"

namespace zebo {

/// A result in compressed form.
class CompressedResult : public Record {
    RECORD(CompressedResult, Record)
    FIELD(Bytes, data) ///< One AMF3 value, as raw DEFLATE.
};

} // namespace zebo
