#pragma once

#include "amf/ByteStream.h"

namespace zebo::amf {

/// What stands around a DEFLATE stream: nothing (RFC 1951), or the zlib header and checksum (RFC 1950).
enum class Framing { Raw, Zlib };

inline constexpr qsizetype MaxInflatedSize = 64 << 20;

/// Throws `DecodeError` when the stream is damaged, cut short, of the other framing, or gives more than `maxSize`.
QByteArray inflate(QByteArrayView bytes, Framing framing, qsizetype maxSize = MaxInflatedSize);

QByteArray deflate(QByteArrayView bytes, Framing framing);

} // namespace zebo::amf
