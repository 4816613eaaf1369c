#include "base/Decimal.h"

#include "support/Test.h"

namespace zebo::test {
namespace {

Decimal decimal(const Text &text)
{
    return Decimal::fromText(text);
}

TEST(Decimal, ReadsAndWritesTexts)
{
    const struct {
        Text text;
        const char *shortest;
        const char *fixed;
    } cases[] = {
        {{}, "0", "0.00"},
        {"", "0", "0.00"},
        {" 07.50 ", "7.5", "7.50"},
        {"100", "100", "100.00"},
        {"1e2", "100", "100.00"},
        {".5", "0.5", "0.50"},
        {"5.", "5", "5.00"},
        {"+3", "3", "3.00"},
        {"1.005", "1.005", "1.01"},
        {"-1.005", "-1.005", "-1.01"},
        {"-0.004", "-0.004", "0.00"},
        {"-0", "0", "0.00"},
        {"1e-999", "0", "0.00"},
        {"1e999", "NaN", "NaN"},
        {"-", "NaN", "NaN"},
        {".", "NaN", "NaN"},
        {"5-", "NaN", "NaN"},
        {"1,5", "NaN", "NaN"},
        {"１", "NaN", "NaN"},
        {"3000000001", "3000000001", "3000000001.00"},
    };
    for (const auto &[text, shortest, fixed] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(decimal(text).toText(), shortest);
        EXPECT_EQ(decimal(text).toFixed(), fixed);
    }
    EXPECT_EQ(decimal("2.5").toFixed(0), "3");
}

TEST(Decimal, ComputesWhereBinaryFloatingPointGoesWrong)
{
    EXPECT_EQ((decimal("0.575") * decimal("3.80")).toFixed(), "2.19");
    EXPECT_EQ((decimal("0.1") * 3).toText(), "0.3");
    EXPECT_EQ((decimal("0.1") + decimal("0.2")).toText(), "0.3");
    EXPECT_EQ(decimal("0.3").quotientText(decimal("0.1")), "3");
    EXPECT_EQ(decimal("1").quotientText(3), "0.3333333333333333");
}

TEST(Decimal, NotANumberSpreadsAndIsUnordered)
{
    const Decimal bad = (decimal("abc") * 0 + 1).abs().rounded();
    EXPECT_FALSE(bad.isNumber());
    EXPECT_FALSE(bad > 0 || bad < 0 || bad == 0);
    EXPECT_EQ(decimal("1").quotientText(0), "NaN");
}

} // namespace
} // namespace zebo::test
