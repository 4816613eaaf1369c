/*
 * Measures what decoding a zlib block costs beyond inflating it, and whether that cost keeps in
 * step with the number of dishes. The blocks are built before compare is called, so neither
 * encoding nor deflating is in a time.
 */
#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "bench/Dishes.h"
#include "bench/Figure.h"
#include "record/entity/PosPluAll.h"

namespace zebo::bench {

namespace {

using amf::Framing;

amf::Value unpack(const QByteArray &block)
{
    return amf::decode(amf::inflate(block, Framing::Zlib));
}

void decodeDishes(benchmark::State &state)
{
    const QByteArray block = blockOfDishes(10'000);
    compare(state, {.work = [&] { fromValue<List<PosPluAll>>(unpack(block)); },
                    .floor = [&] { amf::inflate(block, Framing::Zlib); },
                    .limit = 10});
}
FIGURE(decodeDishes, "a block of 10,000 dishes as records / only inflated");

void decodeGrowth(benchmark::State &state)
{
    const QByteArray large = blockOfDishes(10'000);
    const QByteArray small = blockOfDishes(1'000);
    const auto tenSmallBlocks = [&] {
        amf::Values kept; // So that both sides need the same memory.
        while (kept.size() < 10)
            kept.push_back(unpack(small));
    };
    // Both sides decode 10,000 dishes, so a cost in proportion to their number gives a ratio near
    // 1, and a quadratic one near 10.
    compare(state, {.work = [&] { unpack(large); }, .floor = tenSmallBlocks, .limit = 1.5});
}
FIGURE(decodeGrowth, "decode a block of 10,000 dishes / ten blocks of 1,000");

} // namespace

} // namespace zebo::bench
