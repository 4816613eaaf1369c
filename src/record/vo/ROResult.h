#pragma once

#include "record/Record.h"

namespace zebo {

/// The wrapper of a result that the server may compress.
class ROResult : public Record {
    RECORD(ROResult, Record)
    FIELD(amf::Value, result) ///< A `CompressedResult` when it did.
};

} // namespace zebo
