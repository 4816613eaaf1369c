/*
 * Checks the frames exchanged with the interface server: a C, the length, a colon, then the
 * content.
 */
#include "workflow/printing/Frames.h"

#include "support/Test.h"

namespace zebo::test {
namespace {

TEST(Frames, LengthCountsUtf16Units)
{
    // Four units for 107|, one for 中 and two for the emoji, a surrogate pair, make 7.
    EXPECT_EQ(buildFrame(u"107|中😀"_s), "C7:107|中😀");
}

TEST(Frames, ReaderFindsEveryFrameHoweverTheBytesAreSplit)
{
    // A header with a bad or oversized length is skipped and the search goes on at the next C,
    // while an unfinished frame such as C3:ab yields nothing.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"C11:107|SUCCESS", {u"107|SUCCESS"_s}},
        {"C4:缺纸😀C0:C4:C1:x", {u"缺纸😀"_s, u""_s, u"C1:x"_s}},
        {"C3:ab", {}},
        {"HTTP/1.1 400\r\nC2:ok", {u"ok"_s}},
        {"C:xC-1:xC1x:xC1C2:ok", {u"ok"_s}},
        {"C1048577:hugeC99999999999999999999999:C2:ok", {u"ok"_s}},
        {"\xff\xe4\xb8"
         "C2:ok",
         {u"ok"_s}},
        {"C13\321C1:0", {u"0"_s}},
    };
    for (const auto &[bytes, expected] : cases) {
        for (qsizetype size = 1; size <= bytes.size(); ++size) {
            FrameReader reader;
            QStringList contents;
            for (qsizetype start = 0; start < bytes.size(); start += size)
                contents += reader.read(bytes.mid(start, size));
            EXPECT_EQ(contents, expected) << bytes.constData() << " in pieces of " << size;
        }
    }
}

} // namespace
} // namespace zebo::test
