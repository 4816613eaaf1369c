#include "remote/service/CompressedUtil.h"

#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "record/RpcClassAliasUtil.h"
#include "record/vo/CompressedResult.h"
#include "record/vo/ROResult.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

using amf::Framing;
using amf::Value;

Ref<ROResult> wrapperAround(const Bytes &data)
{
    RpcClassAliasUtil::init();
    const auto compressed = make<CompressedResult>();
    compressed->set_data(data);
    const auto wrapper = make<ROResult>();
    wrapper->set_result(toValue(compressed));
    return wrapper;
}

TEST(CompressedUtil, ReplacesOnlyACompressedResultThatHoldsAValue)
{
    const auto wrapper = wrapperAround(amf::deflate(amf::encode("账单"), Framing::Raw));
    EXPECT_TRUE(CompressedUtil::tryDecompressROResult(wrapper));
    EXPECT_FALSE(CompressedUtil::tryDecompressROResult(wrapper));
    EXPECT_EQ(wrapper->result(), "账单");

    const auto aroundNull = wrapperAround(amf::deflate(amf::encode({}), Framing::Raw));
    EXPECT_FALSE(CompressedUtil::tryDecompressROResult(aroundNull));
    EXPECT_EQ(aroundNull->result()[u"data"], amf::encode({}));

    EXPECT_FALSE(CompressedUtil::tryDecompressROResult(wrapperAround({})));
    EXPECT_FALSE(CompressedUtil::tryDecompressROResult({}));
}

TEST(CompressedUtil, DamagedOrUnboundedDataIsADecompressionError)
{
    const QByteArray text = amf::encode("some text");
    const std::pair<const char *, QByteArray> cases[] = {
        {"zlib framing", amf::deflate(text, Framing::Zlib)},
        {"stream cut short", amf::deflate(text, Framing::Raw).chopped(3)},
        {"value cut short", amf::deflate(text.chopped(3), Framing::Raw)},
        {"too deep", amf::deflate(QByteArray("\x09\x03\x01").repeated(100'000) + '\x01', Framing::Raw)},
        {"too large", amf::deflate(QByteArray(amf::MaxInflatedSize + 1, '\x01'), Framing::Raw)},
    };
    for (const auto &[name, data] : cases) {
        const auto wrapper = wrapperAround(data);
        EXPECT_THAT([&] { CompressedUtil::tryDecompressROResult(wrapper); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("IOError during decompressing: ")))
            << name;
    }
}

} // namespace
} // namespace zebo::test
