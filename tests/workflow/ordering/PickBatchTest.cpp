/*
 * Checks the batch of dishes picked in one visit: what each press does to its lines, the counts
 * and totals read from them, and where handOver() leaves them. The batch gives out its lines by
 * reference, so an editor changes them behind its back and the figures must still follow. Lines
 * for the temporary table P01 end up in LocalMenu.
 */
#include "workflow/ordering/PickBatch.h"

#include "record/entity/PosPluAll.h"
#include "record/entity/PosSortAll.h"
#include "store/StoreFixture.h"
#include "workflow/ordering/LocalMenu.h"
#include "workflow/ordering/PickedLine.h"

namespace zebo::test {

namespace {

using Pick = PickBatch::Pick;

constexpr const char *Ordinary = "00000000000000000";
constexpr const char *Seafood = "01000000000000000";
constexpr const char *OpenSeafood = "01100000000000000";
constexpr const char *Gift = "00000000000000010";

PosPluAll dish(const char *code, const char *price, const char *flag = Ordinary, const char *sortCode = "HOT")
{
    return *row<PosPluAll>({{"code", code}, {"price", price}, {"flag", flag}, {"sortCode", sortCode}});
}

QString figuresOf(const PickBatch &batch)
{
    QStringList lines;
    for (const Ref<PosOrder> &line : batch.lines())
        lines.append(line->number().orEmpty() + u' ' + line->amount().orEmpty());
    return lines.join(u", ");
}

class PickBatchTest : public testing::Test {
protected:
    PickBatchTest() { enterHotel(); }

    PickBatch batch{"P2103070001"};
};

} // namespace

TEST_F(PickBatchTest, APressDoesWhatTheKindOfDishAsks)
{
    // The value is the count wanted, not a step. An ordinary dish takes it over and goes at 0,
    // while the seafood line stays at 1 until then. The open item gets a new line when the value
    // exceeds its lines, so 1 and 2 add one each; the second 2, and the 0, ask to modify and leave
    // both lines.
    struct Press {
        int value;
        Pick::Kind kind;
        const char *lines;
    };
    const std::pair<const char *, std::vector<Press>> kinds[] = {
        {Ordinary, {{1, Pick::Added, "1 3.8"}, {2, Pick::Counted, "2 7.60"}, {0, Pick::Counted, ""}}},
        {Seafood, {{1, Pick::Seafood, "1 3.8"}, {2, Pick::Seafood, "1 3.8"}, {0, Pick::Counted, ""}}},
        {OpenSeafood,
         {{1, Pick::NewOpenItem, "1 3.8"},
          {2, Pick::NewOpenItem, "1 3.8, 1 3.8"},
          {2, Pick::ModifyOpenItem, "1 3.8, 1 3.8"},
          {0, Pick::ModifyOpenItem, "1 3.8, 1 3.8"}}},
    };
    for (const auto &[flag, presses] : kinds) {
        batch = PickBatch("P2103070001");
        for (const Press &press : presses) {
            SCOPED_TRACE(testing::Message() << flag << " to " << press.value);
            EXPECT_EQ(batch.dealWithNum(dish("1", "3.8", flag), press.value).kind, press.kind);
            EXPECT_EQ(figuresOf(batch), press.lines);
        }
    }
}

TEST_F(PickBatchTest, CountersAndTotalsFollowLinesThatAnEditorChanged)
{
    const PosPluAll rice = dish("1", "0.1");
    const PosPluAll crab = dish("2", "3.80", Seafood);
    const PosPluAll beer = dish("3", "15", Ordinary, "DRINK");
    EXPECT_EQ(batch.amountText(), "0");

    batch.dealWithNum(rice, 1);
    batch.dealWithNum(rice, 3);
    // Changes the line without telling the batch, so a counter kept from the presses would still
    // say 1.
    setQuantity(batch.dealWithNum(crab, 1).line, "0.575");
    batch.dealWithNum(beer, 1);
    batch.dealWithNum(beer, 0);

    EXPECT_EQ(figuresOf(batch), "3 0.30, 0.575 2.19");
    EXPECT_EQ(batch.itemNum(crab), "0.58");
    EXPECT_EQ(batch.itemNum(beer), "0");
    // The category adds 3 rice and 0.575 crab to 3.575 and rounds to 3.58, while countText() below
    // gives the sum unrounded. The total is 0.30 + 2.19, the crab being 0.575 * 3.80 = 2.185
    // rounded up.
    EXPECT_EQ(batch.itemNum(*row<PosSortAll>({{"code", "HOT"}})), "3.58");
    EXPECT_EQ(batch.itemNum(*row<PosSortAll>({{"code", ""}})), "0.00");
    EXPECT_EQ(batch.countText(), "3.575");
    EXPECT_EQ(batch.amountText(), "2.49");
}

TEST_F(PickBatchTest, AGiftCostsNothingWhateverItsQuantity)
{
    const Ref<PosOrder> gift = batch.dealWithNum(dish("1", "3.80", Gift), 1).line;
    EXPECT_EQ(gift->flag1(), "0000100000");
    EXPECT_EQ(gift->dsc(), "3.80");

    setQuantity(gift, "0.575");
    // The worth of the gift, 0.575 * 3.80, is kept in dsc and follows the quantity, while the
    // total stays at zero.
    EXPECT_EQ(gift->dsc(), "2.19");
    EXPECT_EQ(batch.amountText(), "0.00");

    // This flag has its 1 where Gift has it, but as the last character, and that does not make a
    // gift.
    const Ref<PosOrder> flagEndsThere = batch.dealWithNum(dish("2", "5", "0000000000000001"), 1).line;
    EXPECT_EQ(flagEndsThere->flag1(), "0000000000");
    EXPECT_EQ(flagEndsThere->dsc(), Text());
}

TEST_F(PickBatchTest, ATemporaryTableKeepsEachVisitsLinesOnTheDevice)
{
    int returns = 0;
    const Callback<> done = [&] { ++returns; };

    // An empty batch for a real bill does not call back, whereas one for the temporary table does,
    // and leaves nothing held.
    batch.handOver("8", done);
    EXPECT_EQ(returns, 0) << "nothing picked for a real bill";
    PickBatch("P01").handOver("9999", done);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(LocalMenu::heldCount(), 0);

    for (const char *code : {"1", "2"}) {
        batch = PickBatch("P01");
        batch.dealWithNum(dish(code, "5"), 1);
        batch.handOver("9999", done);
    }
    // Tables are counted here, not lines: the second visit adds its dish to the first one's under
    // P01.
    EXPECT_EQ(LocalMenu::heldCount(), 1);
    EXPECT_EQ(LocalMenu::linesOf("P01").size(), 2);
}

} // namespace zebo::test
