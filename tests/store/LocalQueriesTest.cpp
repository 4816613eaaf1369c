/*
 * Runs the queries on the local store against small sets of rows and checks which codes come back
 * and in what order. A test stores rows with storeRows, asks PosIpUtil, UserPosAuthUtil or
 * SysOptionUtil, and compares the codes that codesOf joins into one text, where "none" differs
 * from a list without entries. Many rows are decoys: halted, of another hotel or tied in order.
 * List orders are text, so 9 and 10 tell numeric sorting from alphabetical.
 */
#include "record/dto/CondstDto.h"
#include "record/entity/CodeBase.h"
#include "record/entity/CodeTransaction.h"
#include "record/entity/PosCondst.h"
#include "record/entity/PosIp.h"
#include "record/entity/PosPccode.h"
#include "record/entity/PosPccodeNote.h"
#include "record/entity/PosPluAll.h"
#include "record/entity/PosSortAll.h"
#include "record/entity/SysOption.h"
#include "record/entity/UserPosAuth.h"
#include "record/entity/UserPosAuthUserAuth.h"
#include "store/PosIpUtil.h"
#include "store/StoreFixture.h"
#include "store/SysOptionUtil.h"
#include "store/UserPosAuthUtil.h"

namespace zebo::test {
namespace {

// Enters a hotel before each test, since the queries answer for the current one. Rows given
// hotelId 8 or hotelGroupId 1 belong elsewhere and must stay out of the answers until that hotel
// is entered or named.
class LocalQueries : public testing::Test {
protected:
    LocalQueries() { enterHotel(); }

    /// Outlet 01 offers lunch and dinner, a menu without a name, and a halted one.
    static void storeMenus()
    {
        // Outlet 02 has one menu without categories. Outlet 03 has an unnamed menu and a lunch
        // that belongs to another hotel, so neither counts for it.
        storeRows<PosPccodeNote>({
            {{"pccode", "01"}, {"noteCode", "dinner"}},
            {{"pccode", "01"}, {"noteCode", "lunch"}},
            {{"pccode", "01"}, {"noteCode", "unnamed"}},
            {{"pccode", "01"}, {"noteCode", "winter"}, {"isHalt", "T"}},
            {{"pccode", "02"}, {"noteCode", "bare"}},
            {{"pccode", "03"}, {"noteCode", "unnamed"}},
            {{"pccode", "03"}, {"noteCode", "lunch"}, {"hotelId", "8"}},
        });
        // The rows are deliberately not in list order, so that a query that sorts can be told from
        // one that keeps the stored order.
        storeRows<PosSortAll>({
            {{"code", "roast"}, {"pluCode", "dinner"}, {"listOrder", "1"}},
            {{"code", "rice"}, {"pluCode", "lunch"}, {"listOrder", "10"}},
            {{"code", "soup"}, {"pluCode", "lunch"}, {"listOrder", "9"}, {"codeType", "PAD-TY"}},
            {{"code", "tea"}, {"pluCode", "unnamed"}, {"listOrder", "2"}},
            {{"code", "hotpot"}, {"pluCode", "winter"}, {"listOrder", "3"}},
            {{"code", "halted"}, {"pluCode", "lunch"}, {"isHalt", "T"}},
            {{"code", "foreign"}, {"pluCode", "lunch"}, {"hotelGroupId", "1"}},
        });
    }
};

TEST_F(LocalQueries, CategoriesFollowTheOutletsNamedMenus)
{
    storeMenus();
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccode("01")), "none") << "no code list was ever received";

    // These rows give the menus their names and their order. A menu counts as named only through a
    // pos_note row of this hotel, so both rows for "unnamed" miss: one is another hotel's, the
    // other has another parent.
    storeRows<CodeBase>({
        {{"parentCode", "pos_note"}, {"code", "dinner"}, {"listOrder", "10"}, {"descript", "晚餐"}},
        {{"parentCode", "pos_note"}, {"code", "lunch"}, {"listOrder", "2"}, {"isHalt", "T"}},
        {{"parentCode", "pos_note"}, {"code", "winter"}},
        {{"parentCode", "pos_note"}, {"code", "bare"}},
        {{"parentCode", "pos_note"}, {"code", "unnamed"}, {"hotelId", "8"}},
        {{"parentCode", "pos_remark"}, {"code", "unnamed"}},
    });
    // Menus sort first, categories within them second: lunch (2) comes before dinner (10), and in
    // lunch soup (9) before rice (10). Lunch stays although its name is halted; tea is left out
    // because its menu has no name.
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccode("01")), "soup rice roast");
    // Outlet 02 has a named menu with nothing in it, which gives a list without entries; outlet 03
    // has no named menu at all, which gives "none".
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccode("02")), "");
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccode("03")), "none");
    // Without an outlet the menus play no part, not even the halted winter one: list orders 1, 2,
    // 3, 9, 10. The query after it does not sort and gives the stored order.
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccode({})), "roast tea hotpot soup rice");
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAll()), "roast rice soup tea hotpot");
    // The Pad query sorts by category alone, takes tea although its menu is unnamed, and drops
    // soup for its type PAD-TY.
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccodePad("01")), "roast tea rice");
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccodePad("04")), "none");
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccodeNote("lunch,winter")), "hotpot soup rice");
    EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccodeNotePad("")), "roast tea hotpot rice");

    const auto menus = PosIpUtil::getPosNotesByPccode("01");
    // The menus themselves are listed even without a name. The unnamed one has no list order and
    // so comes first, with a null description.
    ASSERT_EQ(codesOf(menus), "unnamed lunch dinner");
    EXPECT_EQ(menus->first()->descript(), Text());
    EXPECT_EQ(menus->last()->descript(), "晚餐");
}

TEST_F(LocalQueries, AnOutletOffersTheMenusOfTheBusinessDay)
{
    // Each menu has a category and a dish of its code; the codes are in the order of every query that follows.
    const QDateTime today(QDate(2021, 3, 7), QTime(0, 0), Qt::OffsetFromUTC, 8 * 3600); // The hotel's midnight.
    // A menu is offered from its effective date until 23:59:59 after its expiry date. That is
    // 86,399,000 ms: an expiry exactly that long ago has ended, and one a millisecond later is
    // still on offer. A missing date sets no limit.
    const std::pair<const char *, amf::Members> menus[] = {
        {"always", {}},
        {"ended", {{"expiryDate", today.addMSecs(-86'399'000)}}},
        {"ending", {{"expiryDate", today.addMSecs(-86'398'999)}}},
        {"soon", {{"effectiveDate", today.addMSecs(1)}}},
        {"today", {{"effectiveDate", today}, {"expiryDate", today}}},
        {"yesterday", {{"expiryDate", today.addDays(-1)}}},
    };
    // The running number becomes the list order of name and category alike, so the array's order
    // is the expected order.
    for (int order = 0; const auto &[code, dates] : menus) {
        amf::Members menu{{"pccode", "05"}, {"noteCode", code}};
        menu.insert(menu.end(), dates.begin(), dates.end());
        BaseDaoImpl().save(*row<PosPccodeNote>(menu));
        const QString listOrder = QString::number(++order);
        storeRows<CodeBase>({{{"parentCode", "pos_note"}, {"code", code}, {"listOrder", listOrder}}});
        storeRows<PosSortAll>({{{"code", code}, {"pluCode", code}, {"listOrder", listOrder}}});
        storeRows<PosPluAll>({{{"code", code}, {"sortCode", code}}});
    }

    // The same dates without a new download: only the business day moves on.
    for (const auto &[day, offered] : {std::pair{today, "always ending today"}, {today.addDays(1), "always soon"}}) {
        UserManager::setBizDate(day);
        // All five queries must apply the same date rule, or an outlet would show categories
        // without dishes or dishes without a menu.
        EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccode("05")), offered) << day.toString().toStdString();
        EXPECT_EQ(codesOf(PosIpUtil::getPosNotesByPccode("05")), offered);
        EXPECT_EQ(codesOf(PosIpUtil::getPosSortAllByPccodePad("05")), offered);
        EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCodeRealitionPccode("05")), offered);
        EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCodeInitPad({}, "05")), offered);
    }
}

TEST_F(LocalQueries, ItemsAreChosenByCategoryFlagAndVariant)
{
    storeMenus();
    // The sixth, seventh and ninth characters of flag make the difference below: 0000010 sets the
    // sixth, 0000001 the seventh, 000001001 the sixth and ninth. An item whose uidCode names
    // another item, as half does with duck, is a variant of it.
    storeRows<PosPluAll>({
        {{"code", "duck"}, {"sortCode", "roast"}, {"listOrder", "10"}, {"flag", "0000010"}, {"uidCode", "duck"}},
        {{"code", "half"}, {"sortCode", "roast"}, {"listOrder", "1"}, {"flag", "0000010"}, {"uidCode", "duck"}},
        {{"code", "pork"}, {"sortCode", "roast"}, {"listOrder", "9"}, {"flag", "000001001"}, {"uidCode", ""}},
        {{"code", "hidden"}, {"sortCode", "rice"}, {"listOrder", "20"}, {"flag", "0000001"}},
        {{"code", "flagless"}, {"sortCode", "rice"}, {"listOrder", "20"}},
        {{"code", "stray"}, {"sortCode", "it's"}, {"listOrder", "30"}, {"flag", "0000000"}},
        {{"code", "halted"}, {"sortCode", "roast"}, {"flag", "0000010"}, {"isHalt", "T"}},
        {{"code", "duck"}, {"sortCode", "roast"}, {"flag", "0000010"}, {"hotelId", "8"}},
    });
    // Sorted by category code, then list order, then code: it's, rice, roast; flagless and hidden
    // tie at 20; pork (9) precedes duck (10). The variant half is left out.
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCodeInit({})), "stray flagless hidden pork duck");
    // The apostrophe in the category code must reach the query as data and not end a string in the
    // SQL.
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCodeInit({"roast", "it's"})), "stray pork duck");
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCode("roast")), "pork duck");
    // This query wants a flag whose seventh character is not set. Hidden has it set and flagless
    // has no flag, so nothing is left of rice.
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCode("rice")), "none");
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCode("")), "pork duck stray");
    // A lookup by the item's own code finds it even when it is halted.
    EXPECT_EQ(codesOf(PosIpUtil::getPpluConddtls("halted")), "halted");
    // Asks for the whole family: the items whose uidCode is duck, including duck itself, in list
    // order.
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllManyPriceInfoByAccnt("duck")), "half duck");

    // The Pad query keeps variants and drops pork, whose ninth flag character is set.
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCodePad("roast")), "half duck");
    // Recommended are the items with the sixth character set. With false, variants and pork
    // remain; with true, as in the next query, both go and only duck is left.
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllRecommend(false)), "half pork duck");
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllRecommendBySort(true, {"roast"})), "duck");
    // Limited to the categories of the outlet's menus, so stray is missing. The Pad query after it
    // differs again by keeping half and dropping pork.
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCodeRealitionPccode("01")), "pork duck flagless hidden");
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCodeInitPad({}, "01")), "half duck flagless hidden");
    // Categories that are named take the place of the outlet's own: stray comes back although
    // outlet 01 has no such category.
    EXPECT_EQ(codesOf(PosIpUtil::getPosPluAllByCodeInitPad({"it's"}, "01")), "stray");
}

// Guards the joins. If a query used a bare column name, a column of that name in the other table
// would make it ambiguous or change which one is read, so every column gets added to the table
// that lacks it and the answers must stay the same.
TEST_F(LocalQueries, AColumnThatAJoinedTableGainsChangesNoMenu)
{
    storeMenus();
    storeRows<CodeBase>({
        {{"parentCode", "pos_note"}, {"code", "dinner"}, {"listOrder", "1"}},
        {{"parentCode", "pos_note"}, {"code", "lunch"}, {"listOrder", "1"}}, // tied, so the code decides
    });
    storeRows<PosPluAll>({
        {{"code", "duck"}, {"sortCode", "roast"}, {"listOrder", "2"}},
        {{"code", "half"}, {"sortCode", "roast"}, {"listOrder", "1"}, {"uidCode", "duck"}},
        {{"code", "pork"}, {"sortCode", "roast"}, {"listOrder", "3"}, {"flag", "000000001"}},
        {{"code", "green"}, {"sortCode", "tea"}},
    });
    // A query that fails gives its error message as the answer. The comparison then shows the SQL
    // error for that column, and the remaining columns are still tried.
    const auto answer = [](const auto &query) {
        try {
            return codesOf(query());
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        }
    };
    const auto expectMenusUnchanged = [&] {
        EXPECT_EQ(answer([] { return PosIpUtil::getPosSortAllByPccode("01"); }), "roast soup rice");
        EXPECT_EQ(answer([] { return PosIpUtil::getPosNotesByPccode("01"); }), "unnamed dinner lunch");
        // Green has no list order but comes last, because the category's order decides first:
        // roast is 1, tea 2.
        EXPECT_EQ(answer([] { return PosIpUtil::getPosPluAllByCodeRealitionPccode("01"); }), "duck pork green");
        EXPECT_EQ(answer([] { return PosIpUtil::getPosPluAllByCodeInitPad({}, "01"); }), "half duck green");
    };
    // Checks the answers before any column is added, so a later difference must come from the
    // column.
    expectMenusUnchanged();

    // Each column is one that a query reads from the other table, with values that would re-sort or filter out.
    const struct {
        // The value is pasted into the UPDATE as an SQL expression, which is why texts bring their
        // own quotes. With -rowid each row gets a different number that reverses the stored order,
        // so sorting by the wrong code would swap dinner and lunch.
        const char *table, *column, *value;
    } gained[] = {
        {"PosPccodeNote", "code", "-rowid"},     {"PosPccodeNote", "parentCode", "'pos_remark'"},
        {"CodeBase", "pccode", "'02'"},          {"CodeBase", "noteCode", "'winter'"},
        {"PosSortAll", "sortCode", "'rice'"},    {"PosSortAll", "noteCode", "'lunch'"},
        {"PosSortAll", "flag", "'000000001'"},   {"PosSortAll", "uidCode", "'none'"},
        {"PosPccodeNote", "sortCode", "'rice'"}, {"PosPccodeNote", "flag", "'000000001'"},
        {"PosPccodeNote", "uidCode", "'none'"},
    };
    // The columns are not removed again, so each round runs with those of the earlier rounds still
    // there.
    for (const auto &[table, column, value] : gained) {
        SCOPED_TRACE(u"%1.%2"_s.arg(QLatin1String(table), QLatin1String(column)).toStdString());
        // A new column is null in existing rows. Only the update after it gives it values that
        // could disturb a query.
        BaseDaoImpl().bulkUpdate(u"ALTER TABLE %1 ADD COLUMN %2"_s.arg(QLatin1String(table), QLatin1String(column)));
        BaseDaoImpl().bulkUpdate(
            u"UPDATE %1 SET %2=%3"_s.arg(QLatin1String(table), QLatin1String(column), QLatin1String(value)));
        expectMenusUnchanged();
    }
}

TEST_F(LocalQueries, CookingRequirementsComeInGroups)
{
    // Taste names no categories and so suits every dish, fire is for roast and soup only, and bare
    // has no requirement in use.
    storeRows<PosCondst>({
        {{"code", "taste"}, {"descript", "口味"}, {"listOrder", "3"}},
        {{"code", "fire"}, {"descript", "火候"}, {"listOrder", "2"}, {"sortCode", "roast,soup"}},
        {{"code", "bare"}},
        {{"code", "halted"}, {"isHalt", "T"}},
    });
    storeRows<PosConddtl>({
        {{"code", "sweet"}, {"condstCode", "taste"}, {"listOrder", "10"}},
        {{"code", "rare"}, {"condstCode", "fire"}},
        {{"code", "hot"}, {"condstCode", "taste"}, {"listOrder", "9"}},
        {{"code", "halted"}, {"condstCode", "bare"}, {"isHalt", "T"}},
    });
    // The three plain queries keep the stored order: by list order fire (2) would come before
    // taste (3), and hot (9) before sweet (10).
    EXPECT_EQ(codesOf(PosIpUtil::getCondst1()), "taste fire bare");
    EXPECT_EQ(codesOf(PosIpUtil::getCondst2("taste")), "sweet hot");
    // The only requirement of bare is halted, which leaves "none"; the grouped answers below omit
    // the group for the same reason.
    EXPECT_EQ(codesOf(PosIpUtil::getCondst2("bare")), "none");
    EXPECT_EQ(codesOf(PosIpUtil::getCondst3()), "sweet rare hot");

    // Writes each group as its description with the codes in brackets, so one comparison covers
    // groups, contents and both orders.
    const auto spell = [](const List<CondstDto> &groups) {
        QString text;
        for (const auto &group : groups)
            text += u"%1(%2)"_s.arg(group->type().orEmpty(), codesOf(group->list()));
        return text;
    };
    EXPECT_EQ(spell(PosIpUtil::getCondstDto()), "口味(sweet hot)火候(rare)");
    // With 1 the groups are limited to the category and sorted: fire (2) lists soup, taste (3)
    // suits all. Inside taste, hot (9) now precedes sweet (10).
    EXPECT_EQ(spell(PosIpUtil::getCondstRealitonSortCodeDto(1, {}, "soup")), "火候(rare)口味(hot sweet)");
    // The percent sign must be taken literally. As an SQL wildcard it would match fire's list as
    // well.
    EXPECT_EQ(spell(PosIpUtil::getCondstRealitonSortCodeDto(1, {}, "%")), "口味(hot sweet)");
    // With 0 the category does not limit the groups: fire appears though it does not list rice.
    // Groups keep the stored order, but requirements are still sorted.
    EXPECT_EQ(spell(PosIpUtil::getCondstRealitonSortCodeDto(0, {}, "rice")), "口味(hot sweet)火候(rare)");
}

TEST_F(LocalQueries, CodeListsKeepTheirOrders)
{
    storeRows<CodeBase>({
        {{"parentCode", "pos_remark"}, {"code", "c"}, {"listOrder", "10"}},
        {{"parentCode", "pos_remark"}, {"code", "a"}, {"listOrder", "10"}, {"codeCategory", "PAD-TY"}},
        {{"parentCode", "pos_remark"}, {"code", "b"}, {"listOrder", "2"}},
        {{"parentCode", "pos_remark"}, {"code", "halted"}, {"isHalt", "T"}},
        {{"parentCode", "pos_return_reason"}, {"code", "cold"}},
    });
    // Sorted by number, then by code: b has 2, and a and c tie at 10.
    EXPECT_EQ(codesOf(PosIpUtil::getPosRemarks()), "b a c");
    EXPECT_EQ(codesOf(PosIpUtil::getCodeBaseByParentCode("pos_remark")), "c a b") << "the server's, not the index's";
    // Keeps the stored order as well, but drops a for its category PAD-TY.
    EXPECT_EQ(codesOf(PosIpUtil::getCodeBaseByParentCodePad("pos_remark")), "c b");

    storeRows<CodeTransaction>({
        {{"code", "card"}, {"arrangeCode", "A"}, {"appScope", "FP"}, {"categoryCode", "2"}, {"catPosting", "bank"}},
        {{"code", "cash"}, {"arrangeCode", "98"}, {"appScope", "P"}, {"categoryCode", "1"}},
        {{"code", "charge"}, {"arrangeCode", "10"}, {"appScope", "P"}},
        {{"code", "front"}, {"arrangeCode", "98"}, {"appScope", "F"}},
    });
    // Charge is left out with arrangeCode 10, and front because its scope lacks P. Cash comes
    // before card although card was stored first.
    EXPECT_EQ(codesOf(PosIpUtil::getCodeTranSaction()), "cash card");
    EXPECT_EQ(codesOf(PosIpUtil::getCodeTranSactionByCode("cash")), "cash");
    EXPECT_EQ(codesOf(PosIpUtil::getCodeTranSactionByCatPosting("bank")), "card");

    storeRows<PosIp>({{{"code", "print"}}, {{"code", "card"}, {"serverIp", "10.0.0.2"}}});
    // The stored order again; sorted by code, card would be first.
    EXPECT_EQ(codesOf(PosIpUtil::getPosIp()), "print card");
    EXPECT_EQ(PosIpUtil::getPosIpByCode("card")->serverIp(), "10.0.0.2");
    EXPECT_EQ(codesOf(PosIpUtil::getPosPccodeInfoByAccnt("01")), "none");
}

TEST_F(LocalQueries, ARightIsGrantedDeniedOrUndefined)
{
    const QString undefined = u"权限未定义,请联系工程师检查!"_s;
    // Nothing is stored yet, so the right is neither granted nor described, and the answer says
    // that it is undefined.
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(RightCode::Order), undefined);

    // Delete has a description but no grant. Order and Create have no description, so for them
    // only a grant can prevent the undefined answer.
    storeRows<UserPosAuth>({{{"code", RightCode::Delete}, {"descript", "退菜"}, {"isHalt", "T"}}});
    // For the current user W01 only the first row helps at first. Create is stored in capitals,
    // and codes are compared with their case; the star of W02 belongs to another user, and W01's
    // own star to hotel 8.
    storeRows<UserPosAuthUserAuth>({
        {{"userCode", "W01"}, {"authCode", RightCode::Order}},
        {{"userCode", "W01"}, {"authCode", RightCode::Create.toUpper()}},
        {{"userCode", "W02"}, {"authCode", "*"}},
        {{"userCode", "W01"}, {"authCode", "*"}, {"hotelId", "8"}, {"authHotelId", "9"}},
    });
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(RightCode::Order), "1");
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(RightCode::Create), undefined);
    // A right that is described but not granted is denied by code and description, even though the
    // description is halted.
    const auto denial = UserPosAuthUtil::checkUserPosAuthByCode2(RightCode::Delete);
    EXPECT_EQ(denial.msg, "您的权限不足！\n权限代码：pos!posOrder!delete 权限描述：退菜");
    EXPECT_TRUE(denial.posAuth);

    // In hotel 8 the star applies and grants every right, Delete included. What counts is the
    // row's hotelId, not its authHotelId 9.
    enterHotel("8");
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode(RightCode::Delete), "1");
}

TEST_F(LocalQueries, OptionsTellMissingAbsentAndHaltedApart)
{
    EXPECT_EQ(SysOptionUtil::getCateringColor(u"R"_s), Text());
    // Limit is stored twice and the first row has to win. Its blanks and decimals show which
    // getter trims and which converts.
    storeRows<SysOption>({
        {{"catalog", "pos"}, {"item", "limit"}, {"setValue", " 12.9 "}},
        {{"catalog", "pos"}, {"item", "limit"}, {"setValue", "second"}},
        {{"catalog", "pos"}, {"item", "absent"}},
        {{"catalog", "pos"}, {"item", "halted"}, {"setValue", "3"}, {"isHalt", "T"}},
        {{"catalog", "pos"}, {"item", "foreign"}, {"setValue", "4"}, {"hotelId", "8"}},
        {{"catalog", "sales"}, {"item", "catering_colors"}, {"setValue", "R:red,X"}},
    });
    // The four getters differ in what they hide. The first two ignore the halt, and only asItIs
    // keeps null for a row without a value. The last two trim, and give F or the caller's default
    // of -1 when no option is in force; 12.9 is cut to 12, not rounded.
    const struct {
        Text item, orEmpty, asItIs, inForce;
        int number;
    } cases[] = {
        {"limit", " 12.9 ", " 12.9 ", "12.9", 12},
        {"absent", "", {}, "F", -1},
        {"halted", "3", "3", "F", -1},
        {"foreign", "", "", "F", -1},
    };
    for (const auto &[item, orEmpty, asItIs, inForce, number] : cases) {
        SCOPED_TRACE(qPrintable(item.orEmpty()));
        EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem("pos", item), orEmpty);
        EXPECT_EQ(SysOptionUtil::getSysOptionString("pos", item), asItIs);
        EXPECT_EQ(SysOptionUtil::getStringSysOptionByCatalogAndItem("pos", item), inForce);
        EXPECT_EQ(SysOptionUtil::getIntSysOptionByCatalogAndItem("pos", item, -1), number);
    }
    // Group and hotel are passed in, so another hotel's option can be read without entering that
    // hotel.
    EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem2("pos", "foreign", "2", "8"), "4");
    // Counts both limit rows, absent and halted, but not the row of hotel 8 or the one in catalog
    // sales.
    EXPECT_EQ(SysOptionUtil::getSysOptionsByCatalog("pos")->size(), 4);
    // The option is a list of pairs, "R:red,X": R gives red, while X has no colour after it and
    // gives null, as if it were not listed.
    EXPECT_EQ(SysOptionUtil::getCateringColor(u"R"_s), "red");
    EXPECT_EQ(SysOptionUtil::getCateringColor(u"X"_s), Text());

    Text answer;
    // The callback has run by the time the call returns, as the answer is compared without
    // waiting. It gets the halted option too.
    SysOptionUtil::findSysOptionByCatalogItem("pos", "halted",
                                              [&](const Ref<SysOption> &option) { answer = option->setValue(); });
    EXPECT_EQ(answer, "3");
}

} // namespace
} // namespace zebo::test
