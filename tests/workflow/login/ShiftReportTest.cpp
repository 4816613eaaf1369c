/*
 * Checks how payment rows are added up into the figures of a shift report.
 */
#include "workflow/login/ShiftReport.h"

#include "support/Test.h"

namespace zebo::test {
namespace {

TEST(ShiftReport, SumsThePaymentsAndLeavesOutWhatWasNotReported)
{
    // 0.10 + 0.20 must give exactly 0.3. An empty or null amount adds nothing, while text or a
    // missing column makes the sum NaN. The 7 in the A2 row stays out of the paid sum.
    const std::pair<Row, Text> cases[] = {
        {{"CARD", "", "1", "0.20"}, "0.3"}, {{"CARD", "", "1", ""}, "0.1"}, {{"CARD", "", "1", Text()}, "0.1"},
        {{"CARD", "", "1", "x"}, "NaN"},    {{"CARD", "", "1"}, "NaN"},     {{"A2", "", "", "7"}, "0.1"},
    };
    for (const auto &[row, paid] : cases) {
        const ShiftReport report = ShiftReport::fromRows({{"CASH", "", "1", "0.10"}, row});
        EXPECT_EQ(report.paid, paid);
        EXPECT_EQ(report.settled, "0");
        EXPECT_THAT((QList{report.opened, report.unsettled, report.consumed}), testing::Each(Text()));
    }
}

} // namespace
} // namespace zebo::test
