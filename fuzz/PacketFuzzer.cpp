// Any bytes either raise DecodeError, or read as a packet that keeps its bounds and survives writing and reading.

#include "Require.h"
#include "amf/Amf3.h"
#include "amf/Packet.h"

using namespace zebo::amf;
using zebo::fuzz::require;

namespace {

struct Extent {
    qint64 count = 1;
    int depth = 0;
};

Extent extentOf(const Value &value)
{
    Extent extent;
    for (const Value &item : value.items()) {
        const Extent inner = extentOf(item);
        extent.count += inner.count;
        extent.depth = std::max(extent.depth, inner.depth + 1);
    }
    return extent;
}

void check(const Value &value)
{
    const Extent extent = extentOf(value);
    require(extent.depth <= MaxDepth + 1); // The envelope's array may lie around it.
    require(extent.count <= MaxDecodedSize / qint64(sizeof(Value)) + 1);

    // Close to a bound, the written form may lie beyond it: a collection takes two levels.
    constexpr qint64 SmallCount = 5000;
    if (extent.count < SmallCount && extent.depth < MaxDepth / 2 - 1) {
        const QByteArray written = encode(value);
        require(encode(decode(written)) == written);
    }
}

std::optional<Packet> tryToRead(QByteArrayView bytes)
{
    try {
        return readPacket(bytes);
    } catch (const DecodeError &) {
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (const auto packet = tryToRead(QByteArrayView(data, qsizetype(size)))) {
        for (const Packet::Header &header : packet->headers)
            check(header.value);
        for (const Packet::Body &body : packet->bodies)
            check(body.value);
    }
    return 0;
}
