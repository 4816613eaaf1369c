/*
 * Checks how the cooking requirements of a dish are offered, chosen and written into an order
 * line. The fixture stores two groups, four requirements and two dishes, one of them with methods
 * of its own. A test builds a choice, taps entries with toggle(), moves between groups with open()
 * and reads the outcome from cooking(). A tap goes by position in the list on show, so its meaning
 * depends on which group is open.
 */
#include "workflow/ordering/RequirementChoice.h"

#include "record/entity/PosConddtl.h"
#include "record/entity/PosCondst.h"
#include "record/entity/PosPluAll.h"
#include "store/StoreFixture.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo::test {

namespace {

class RequirementChoiceTest : public testing::Test {
protected:
    RequirementChoiceTest()
    {
        enterHotel();
        storeRows<PosCondst>({{{"code", "EMPTY"}}, {{"code", "TASTE"}}});
        // B is stored with code type S, the very mark that shownBy() turns into a star, and still
        // appears bare until it is tapped; a stored mark must not count as a choice.
        storeRows<PosConddtl>({
            {{"code", "A"}, {"descript", "微辣"}, {"condstCode", "TASTE"}},
            {{"code", "B"}, {"descript", "少盐"}, {"condstCode", "TASTE"}, {"codeType", "S"}},
            {{"code", "C"}, {"descript", "白灼"}},
            {{"code", "H"}, {"descript", "停用"}, {"isHalt", "T"}},
        });
        storeRows<PosPluAll>({{{"code", "shrimp"}, {"condgp1", "C,H,A"}}, {{"code", "rice"}}});
    }

    static RequirementChoice choiceFor(const char *pluCode, const char *condCode = "")
    {
        return RequirementChoice(row<PosOrder>({{"pluCode", pluCode}, {"condCode", condCode}}));
    }

    /// The codes on show, each chosen one with a star.
    static QString shownBy(const RequirementChoice &choice)
    {
        QStringList codes;
        for (const Ref<PosConddtl> &entry : choice.shown())
            codes.append(entry->code().orEmpty() + (entry->codeType() == "S" ? u"*"_s : QString()));
        return codes.join(u' ');
    }
};

} // namespace

TEST_F(RequirementChoiceTest, OwnMethodsComeFirstAndAreOneChoiceUnderEveryGroup)
{
    RequirementChoice choice = choiceFor("shrimp", "H,C");
    EXPECT_EQ(choice.groups().first()->descript(), "私有烧法");
    EXPECT_EQ(shownBy(choice), "A C*");

    choice.toggle(choice.shown().first());
    // The dish's own methods take place 0, so EMPTY is at 1 and TASTE at 2. A belongs to the dish
    // and to TASTE, hence the tap under the first group stars it here too.
    choice.open(choice.groups().at(2));
    EXPECT_EQ(shownBy(choice), "A* B");
    choice.open(choice.groups().at(1));
    EXPECT_EQ(shownBy(choice), "A* B") << "an empty group leaves the requirements on show";
    EXPECT_EQ(choice.cooking().codes, "C,A") << "the halted one is dropped";

    choice.toggle(choice.shown().first());
    choice.open(choice.groups().first());
    EXPECT_EQ(shownBy(choice), "A C*");
}

TEST_F(RequirementChoiceTest, ADishWithoutOwnMethodsIsOfferedTheGroupsAlone)
{
    for (const char *pluCode : {"rice", "no longer on the menu"}) {
        EXPECT_EQ(codesOf<PosCondst>(choiceFor(pluCode).groups()), "EMPTY TASTE");
        EXPECT_EQ(shownBy(choiceFor(pluCode)), "");
    }
}

TEST_F(RequirementChoiceTest, TheTextsKeepTheOrderOfChoosingAndEndWithTheNote)
{
    using enum RequirementChoice::Note;
    // Taps 0, 1, 0, 0 choose A, then B, drop A and choose it again, which puts it behind B. A note
    // of one space is kept by UnlessEmpty and left out of the text by UnlessBlank, though remark
    // carries it in both cases.
    const struct {
        std::vector<int> taps;
        const char *note;
        RequirementChoice::Note rule;
        const char *codes, *cook;
    } cases[] = {
        {{}, "", UnlessEmpty, "", ""},
        {{1, 0}, "快", UnlessEmpty, "B,A", "少盐,微辣,快"},
        {{0, 1, 0, 0}, "", UnlessEmpty, "B,A", "少盐,微辣"},
        {{}, "快", UnlessBlank, "", ",快"},
        {{0}, " ", UnlessEmpty, "A", "微辣, "},
        {{0}, " ", UnlessBlank, "A", "微辣"},
    };
    for (const auto &[taps, note, rule, codes, cook] : cases) {
        RequirementChoice choice(requirementsNamed("A,B"));
        for (const int tap : taps)
            choice.toggle(choice.shown().at(tap));
        const Cooking cooking = choice.cooking(note, rule);
        EXPECT_EQ(cooking.codes, codes);
        EXPECT_EQ(cooking.cook, cook);
        EXPECT_EQ(cooking.remark, note);
    }
}

} // namespace zebo::test
