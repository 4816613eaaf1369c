#pragma once

#include "record/Wire.h"

namespace zebo {

class ROResult;

/// Unpacks the results that the server has compressed.
///
/// Both functions throw an `Error` that begins "IOError during decompressing: " when the data is damaged, cut short,
/// too large or nested too deep.
class CompressedUtil {
public:
    CompressedUtil() = delete;

    /// Replaces a compressed `result` by the value inside it, and says whether it did.
    static bool tryDecompressROResult(const Ref<ROResult> &wrapper);

    /// Inflates raw DEFLATE in place and reads the one AMF3 value that it holds; null without data.
    static amf::Value decompressAmf(Bytes &data);
};

} // namespace zebo
