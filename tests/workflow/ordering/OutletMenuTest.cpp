/*
 * Checks a menu of two stored categories, with one for all dishes put in front, so index 1 is
 * category A. A search looks through every category, and an empty one shows the open category.
 */
#include "workflow/ordering/OutletMenu.h"

#include "record/entity/PosPluAll.h"
#include "record/entity/PosSortAll.h"
#include "store/StoreFixture.h"

namespace zebo::test {

TEST(OutletMenu, SearchesAllCategoriesAndFallsBackOnTheOpenOne)
{
    enterHotel();
    storeRows<PosSortAll>({{{"code", "A"}}, {{"code", "B"}}});
    storeRows<PosPluAll>({
        {{"code", "11"}, {"sortCode", "A"}, {"descript", "宫保鸡丁"}, {"helpcode", "GBJD"}, {"flag", "0000000"}},
        {{"code", "12"}, {"sortCode", "A"}, {"descript", "XO酱鸡"}, {"flag", "0000001"}},
        {{"code", "21"}, {"sortCode", "B"}, {"descript", "啤酒"}, {"helpcode", "pj"}, {"flag", "0000000"}},
    });

    OutletMenu menu{Text("")};
    EXPECT_EQ(menu.categories().first()->descript(), "所有");
    EXPECT_EQ(codesOf<PosPluAll>(menu.nowPlu()), "11 12 21");
    menu.open(*menu.categories().at(1));

    // Code, name and help code are searched without regard to case, each by itself: "d1" would
    // match only if GBJD and 11 were joined, and "null" only if the missing help code were written
    // out. Dish 12, with the flag ending in 1, is left out of the empty search.
    const std::pair<const char *, const char *> searches[] = {
        {"", "11"},   {"bj", "11"},    {"J", "11 21"}, {"2", "12 21"},
        {"xo", "12"}, {"鸡", "11 12"}, {"d1", ""},     {"null", ""},
    };
    for (const auto &[text, codes] : searches)
        EXPECT_EQ(codesOf<PosPluAll>(menu.search(text)), codes) << text;

    menu.open(*menu.categories().first());
    EXPECT_EQ(codesOf<PosPluAll>(menu.nowPlu()), "11 12 21");
}

} // namespace zebo::test
