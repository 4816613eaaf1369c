#include "base/StringUtils.h"

#include "support/Test.h"

#include <QLocale>

namespace zebo::test {
namespace {

using namespace StringUtils;
using testing::ElementsAre;

TEST(StringUtils, EmptyAndNotEmptyAreNotOpposites)
{
    const struct {
        Text text;
        bool empty;
        bool notEmpty;
    } cases[] = {{{}, true, false},     {"", true, false},      {" \t\r\n", false, false}, {"null", false, false},
                 {"NULL", false, true}, {" null", false, true}, {" a ", false, true},      {"\u3000", false, true}};
    for (const auto &[text, empty, notEmpty] : cases) {
        EXPECT_EQ(isEmpty(text), empty) << testing::PrintToString(text);
        EXPECT_EQ(isNotEmpty(text), notEmpty) << testing::PrintToString(text);
    }
}

TEST(StringUtils, OnlyAPresentTextContainsTheEmptyOne)
{
    EXPECT_FALSE(contains({}, ""));
    EXPECT_TRUE(contains(QString(), ""));
    EXPECT_TRUE(contains("a|b", "|"));
    EXPECT_FALSE(contains("ab", "|"));
}

TEST(StringUtils, CutsAndReshapes)
{
    const std::pair<Text, const char *> cases[] = {
        {trim({}), ""},
        {trim(" \n"), ""},
        {trim("\t a b \r\n"), "a b"},
        {trim("\u3000a"), "\u3000a"},
        {beforeFirst("1-早班-x", "-"), "1"},
        {beforeFirst("早班", "-"), ""},
        {beforeFirst("-早班", "-"), ""},
        {beforeLast("a::b::c", "::"), "a::b"},
        {afterFirst("a::b::c", "::"), "b::c"},
        {afterLast("a::b::c", "::"), "c"},
        {between("]pc[1;2]x]", "[", "]"), "1;2"},
        {between("pc[1", "[", "]"), ""},
        {removeExtraWhitespace(" a \t\n b "), "a b"},
        {truncate("one two three", 12), "one two..."},
        {truncate("one two", 10), "one two"},
        {truncate("宫保鸡丁不要辣", 5), "宫保..."},
        {getLimitString("a宫保b", 4), "a宫"},
        {padLeft("7", "0", 3), "007"},
        {padRight("7", "ab", 4), "7abab"},
        {padLeft("7", "", 3), "7"},
        {remove("aXbx", "x", false), "ab"},
        {stripTags("<b>a</b> < b"), "a < b"},
        {quote("a\\\"\r\n"), R"("a\\\"\r\n")"},
        {reverse("a𩽾b"), "b𩽾a"},
        {reverseWords("a b  cd"), "cdba"},
        {replaceTemplateAllByTabSign("a#tb#t"), "a\tb\t"},
        {capitalize(" ab cd"), "Ab cd"},
        {capitalize("ab cd", true), "Ab Cd"},
        {properCase("IT IS I, I SAID"), "It is I, i said"},
        {swapCase("1 Ab"), "1 ab"},
    };
    for (const auto &[result, expected] : cases)
        EXPECT_EQ(result, expected);
    EXPECT_THAT(block("a.b.cdefgh.i", 5), ElementsAre("a.b.", "cdefg", "h.", "i"));
}

TEST(StringUtils, PutsCodesInCapitalsWhateverTheLanguageOfTheDevice)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ASSERT_EQ(QLocale().toUpper(u"admin"_s), u"ADMİN"_s) << "the device's language would dot the capital I";
    const std::pair<QString, QString> cases[] = {{"admin", "ADMIN"}, {"h09 ", "H09 "}, {"W0i", "W0I"}, {"", ""}};
    for (const auto &[typed, code] : cases)
        EXPECT_EQ(codeInCapitals(typed), code);
}

TEST(StringUtils, Measures)
{
    EXPECT_EQ(countOf("aaAa", "aa", false), 2);
    EXPECT_EQ(editDistance("kitten", "sitting"), 3);
    EXPECT_EQ(editDistance("ab", {}), 2);
    EXPECT_EQ(similarity("abcd", "abed"), 75);
    EXPECT_EQ(similarity({}, ""), 100);
}

TEST(StringUtils, RecognisesForms)
{
    const struct {
        bool (*recognises)(const Text &);
        const char *good;
        const char *bad;
    } cases[] = {
        {isNumeric, "-1.5e3", "1\n"},
        {isEmailAddress, "a.b@hotel.example", "a@hotel"},
        {isURL, "HTTPS://hotel.example:8080/a?b", "hotel example"},
        {isMobileNO, "13800138000", "17800138000"},
        {isIDCardNO, "11010519491231002X", "110105194912310021"},
        {isIDCardNO, "1101*", ""},
        {isSQLIllegalWrod, "a；", "宫保鸡丁"},
    };
    for (const auto &[recognises, good, bad] : cases) {
        EXPECT_TRUE(recognises(good)) << good;
        EXPECT_FALSE(recognises(bad)) << bad;
    }
}

} // namespace
} // namespace zebo::test
