/*
 * Checks by tables of cases which operations an order line offers, when an operation or a new
 * count is refused, and what a varnel return posts. Lines not yet sent are built from PosOrder and
 * sent ones from PosDetail, both passed as OrderLine. The varnel context is a separate argument,
 * so the same line can be tried with and without it.
 */
#include "workflow/ordering/LineOperations.h"

#include "record/dto/PosMasterDto.h"
#include "store/StoreFixture.h"

namespace zebo::test {

TEST(LineOperations, DependOnTheLineAndTheContext)
{
    enum Kind { Pending, Sent, SentInVarnel };
    // A price can be changed when it is zero or empty text, but not when it is absent. A 1 as
    // third character of the flag takes that operation away and offers 临时菜操作 instead; a flag too
    // short to have a third character counts as unset. In varnel the return is all that remains.
    const struct {
        Kind kind;
        const char *flag;
        amf::Value price;
        const char *operations;
    } cases[] = {
        {Pending, "000", "12", "更改数量 删除菜项 口味烧法"},
        {Pending, "000", "0.00", "更改数量 更改价格 删除菜项 口味烧法"},
        {Pending, "0", "", "更改数量 更改价格 删除菜项 口味烧法"},
        {Pending, "000", {}, "更改数量 删除菜项 口味烧法"},
        {Pending, "001", "0", "更改数量 删除菜项 口味烧法 临时菜操作"},
        {Sent, "000", "12", "退菜操作"},
        {Sent, "000", "0", "更改价格 退菜操作"},
        {Sent, "001", "0", "退菜操作 临时菜操作"},
        {SentInVarnel, "000", "0", "退菜操作"},
        {SentInVarnel, "001", "12", "退菜操作"},
    };
    for (const auto &[kind, flag, price, operations] : cases) {
        const amf::Members fields{{"flag", flag}, {"price", price}};
        // The first branch names OrderLine so that both branches have one type, although the rows
        // are of different classes.
        const OrderLine line = kind == Pending ? OrderLine(row<PosOrder>(fields)) : row<PosDetail>(fields);
        QStringList names;
        for (const LineOperation operation : operationsFor(line, kind == SentInVarnel))
            names.append(nameOf(operation));
        EXPECT_EQ(names.join(u' '), operations);
    }
}

TEST(LineOperations, APerGuestLineKeepsItsCountToTheNumberOfGuests)
{
    using enum LineOperation;
    const QString refusal = u"该菜品数量随人数变化,请修改人数"_s;
    const QString varnelRefusal = u"该菜品数量随人数变化,不能单独修改"_s; // where the guests cannot be changed
    // Two things make a line per guest here: a 1 as twelfth character of the flag, or the code CWF
    // even with a flag of zeros. The dish has the same flag as the cover charge and differs in its
    // code.
    const OrderLine perGuest = row<PosOrder>({{"flag", "000000000001"}, {"number", "4"}});
    const OrderLine coverCharge = row<PosDetail>({{"code", "CWF"}, {"flag", "000000000000"}, {"number", "4.00"}});
    const OrderLine dish = row<PosDetail>({{"code", "2001"}, {"flag", "000000000000"}});
    enum Context { Pos, Varnel };
    const struct {
        OrderLine line;
        LineOperation operation;
        Context context;
        QString outcome;
    } cases[] = {
        {perGuest, ChangeQuantity, Pos, refusal},
        {perGuest, ChangeQuantity, Varnel, varnelRefusal},
        {perGuest, ChangePrice, Pos, {}},
        {perGuest, Delete, Pos, {}},
        {perGuest, Cooking, Pos, {}},
        {coverCharge, Return, Pos, refusal},
        // A varnel return posts a line below zero beside it, which the correction leaves alone.
        {coverCharge, Return, Varnel, {}},
        {dish, Return, Pos, {}},
        {row<PosOrder>({{"flag", "000"}}), ChangeQuantity, Pos, {}},
    };
    for (const auto &[line, operation, context, outcome] : cases)
        EXPECT_EQ(refusalOf(operation, line, context == Varnel).orEmpty(), outcome) << qPrintable(nameOf(operation));

    // An editor that also changes the name or the price may keep the count as it is, in whatever form it is typed.
    const std::pair<const char *, QString> typed[] = {{"4", {}}, {"4.00", {}}, {"3", refusal}, {"", refusal}};
    // The line's count is "4.00", so "4" passes because the values are equal, not the texts. An
    // empty entry is refused like a changed one, while the ordinary dish takes every entry.
    for (const auto &[count, outcome] : typed) {
        EXPECT_EQ(countRefusal(coverCharge, count, false).orEmpty(), outcome) << count;
        EXPECT_EQ(countRefusal(dish, count, false).orEmpty(), "") << count;
    }
}

TEST(LineOperations, AVarnelReturnIsANegativeCopyOfAtMostTheWholeLine)
{
    const Ref<PosDetail> line = row<PosDetail>({{"number", "2.00"}, {"cook", "微辣"}});
    // The line has 2.00, so 2 is the most that can go back. 0.001 is above zero but comes to
    // nothing at two decimals, and gets the same message as an entry that is no number.
    const std::pair<const char *, const char *> cases[] = {
        {"2", "-2.00"},
        {"0.5", "-0.50"},
        {"10", "退菜数量不能大余已点数量!"},
        {"", "退菜数量必须是大于0的数字!"},
        {"-1", "退菜数量必须是大于0的数字!"},
        {"0.001", "退菜数量必须是大于0的数字!"},
        {"一", "退菜数量必须是大于0的数字!"},
    };
    for (const auto &[typed, outcome] : cases) {
        const VarnelReturn dish{{}, line, typed, "上菜太慢"};
        // The negative line is asked for only once there is no refusal, so a refused entry never
        // reaches it.
        EXPECT_EQ(dish.refusal().isPresent() ? dish.refusal() : dish.negativeLine()->number(), outcome) << typed;
    }
    // The return must work on a copy: the line it was made from keeps its count and its cooking
    // note.
    EXPECT_EQ(line->number(), "2.00");
    EXPECT_EQ(line->cook(), "微辣");
}

TEST(LineOperations, AVarnelReturnCountsWhatIsLeftOfTheDishAtItsPrice)
{
    const auto detail = [](const char *name, const char *price, const char *number) {
        return row<PosDetail>({{"code", "2001"}, {"descript", name}, {"price", price}, {"number", number}});
    };
    const Ref<PosDetail> line = detail("宫保鸡丁", "38.00", "2.00");
    PosMasterDto bill;
    bill.set_list1(List<PosDetail>{line, detail("宫保鸡丁", "38", "-1.00"), detail("宫保鸡丁", "10.00", "1.00"),
                                   detail("宫保鸡丁", "38.00", "1.00"), detail("鱼香肉丝", "38.00", "3.00")});
    // Traced: 2.00 - 1.00 + 1.00 = 2. The price "38" counts as equal to "38.00"; the line at 10.00
    // and the 鱼香肉丝 are left out although all five share the code 2001.
    EXPECT_EQ(VarnelReturn::standing(bill, *line).toText(), "2") << "another price, or another dish, is other money";
}

} // namespace zebo::test
