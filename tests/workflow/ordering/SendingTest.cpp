/*
 * Checks the remark put together from chosen phrases and a typed note, and the multiplying or
 * dividing of order quantities in one batch. A batch is asked for its refusal first; only without
 * one is quantityFor() called.
 */
#include "workflow/ordering/Sending.h"

#include "record/entity/PosOrder.h"
#include "store/StoreFixture.h"

namespace zebo::test {

TEST(Sending, EveryChosenTextOfTheRemarkEndsInAComma)
{
    EXPECT_EQ(composeRemark({}, {}), "");
    EXPECT_EQ(composeRemark({}, "靠窗"), "靠窗");
    EXPECT_EQ(composeRemark({"等叫"}, {}), "等叫,");
    EXPECT_EQ(composeRemark({"叫起", "有小孩"}, "靠窗"), "叫起,有小孩,靠窗");
}

TEST(Sending, ABatchChangeNeedsLinesAndAPositiveFactor)
{
    using enum BatchChange::Operator;
    // The last column holds the new quantity or the refusal. Blanks around a factor are ignored,
    // and 0.1 times 3 has to give 0.3 with no binary rounding tail.
    const struct {
        const char *number;
        BatchChange::Operator op;
        const char *factor, *outcome;
    } cases[] = {
        {"1.50", Multiply, "2", "3"},
        {"0.1", Multiply, " 3 ", "0.3"},
        {"0.3", Divide, "0.1", "3"},
        {"1", Divide, "3", "0.3333333333333333"},
        {"1", Multiply, "", "请输入菜项倍数！"},
        {"1", Multiply, "请输入倍数", "请输入菜项倍数！"},
        {"1", Divide, "0", "菜项倍数必须是大于0的数字！"},
        {"1", Multiply, "-2", "菜项倍数必须是大于0的数字！"},
        {"1", Multiply, "两", "菜项倍数必须是大于0的数字！"},
    };
    for (const auto &[number, op, factor, outcome] : cases) {
        const BatchChange change{{row<PosOrder>({{"number", number}})}, op, factor};
        const Text refusal = change.refusal();
        EXPECT_EQ(refusal.isPresent() ? refusal : change.quantityFor(*change.lines.first()), outcome) << factor;
    }
    EXPECT_EQ(BatchChange().refusal(), "请选择要操作的菜项！");
    // One line with the twelfth flag set is enough to refuse the whole batch.
    const BatchChange withPerGuestLine{
        {row<PosOrder>({{"number", "1"}}), row<PosOrder>({{"number", "4"}, {"flag", "000000000001"}})}, Multiply, "2"};
    EXPECT_EQ(withPerGuestLine.refusal(), "该菜品数量随人数变化,请修改人数");
}

} // namespace zebo::test
