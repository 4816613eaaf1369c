/*
 * Inflates and deflates whole buffers in memory with zlib. Both ways set up a z_stream over the
 * input, get their output space from provideOutput and release the stream by a scope guard, also
 * when they throw.
 */
#include "amf/Compression.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

namespace zebo::amf {

namespace {

constexpr qsizetype FirstOutputSize = 16 << 10;
constexpr int DefaultMemoryLevel = 8;

int windowBits(Framing framing)
{
    // zlib takes negative window bits for raw DEFLATE and positive ones for a stream with header
    // and checksum.
    return framing == Framing::Raw ? -MAX_WBITS : MAX_WBITS;
}

z_stream streamOver(QByteArrayView input)
{
    // The fields not named are zero: zlib uses its own allocator, and avail_out 0 makes inflate
    // provide output in its first round. The input is borrowed and must outlive the stream.
    return {.next_in = reinterpret_cast<const Bytef *>(input.data()), .avail_in = uInt(input.size())};
}

/// Resizes the output and lets the stream go on behind what it has written.
void provideOutput(z_stream &stream, QByteArray &output, qsizetype size)
{
    output.resize(size);
    // Resizing may move the buffer, so next_out is worked out anew from total_out.
    stream.next_out = reinterpret_cast<Bytef *>(output.data()) + stream.total_out;
    stream.avail_out = uInt(size - stream.total_out);
}

} // namespace

QByteArray inflate(QByteArrayView bytes, Framing framing, qsizetype maxSize)
{
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, windowBits(framing)) != Z_OK)
        throw std::bad_alloc();
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });

    QByteArray output;
    // The output doubles from 16 KiB up to maxSize + 1. With a bound of 64 MiB the last step goes
    // from 67,108,864 to 67,108,865 bytes.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // One byte beyond the bound tells a stream that just fits from one that does not.
        if (stream.avail_out == 0)
            provideOutput(stream, output, std::min(std::max(FirstOutputSize, output.size() * 2), maxSize + 1));
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (qsizetype(stream.total_out) > maxSize)
            throw DecodeError(u"The inflated data is too large"_s);
        // There was output space for this call, so no progress means that the input has run out.
        if (status == Z_BUF_ERROR)
            throw DecodeError(u"The compressed data ends too early"_s);
        if (status != Z_OK && status != Z_STREAM_END)
            throw DecodeError(u"The compressed data is damaged"_s);
    }
    output.truncate(qsizetype(stream.total_out));
    return output;
}

QByteArray deflate(QByteArrayView bytes, Framing framing)
{
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits(framing), DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw std::bad_alloc();
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });

    QByteArray output;
    // deflateBound covers the worst case, so a single Z_FINISH call can reach the end.
    provideOutput(stream, output, qsizetype(deflateBound(&stream, stream.avail_in)));
    if (::deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw Error(u"Cannot compress the data"_s);
    output.truncate(qsizetype(stream.total_out));
    return output;
}

} // namespace zebo::amf
