#pragma once

#include "base/Text.h"
#include "platform/Extension.h"

class QImage;

namespace zebo {

/// Reads QR codes and bar codes from pictures.
class CodeDecoder {
public:
    virtual ~CodeDecoder() = default;

    /// None when the decoder is not installed.
    static std::unique_ptr<CodeDecoder> load() { return Extension::create<CodeDecoder>(u"ZXingDecoder"_s); }

    /// The text of a code in the frame, whichever way up it lies; absent when there is none.
    virtual Text decodeFromBitmapData(const QImage &frame) const = 0;
};

} // namespace zebo
