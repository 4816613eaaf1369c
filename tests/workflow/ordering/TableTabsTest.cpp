/*
 * Checks which tables of a reply each tab shows and which tab a swipe leads to, using rows that
 * carry nothing but a table number, a state and a WeChat mark.
 */
#include "workflow/ordering/TableTabs.h"

#include "support/Test.h"

namespace zebo::test {
namespace {

using namespace TableTabs;

TableRow table(const char *number, const char *state, const char *weChatMark)
{
    Row row(19);
    row[6] = number;
    row[8] = state;
    row[18] = weChatMark;
    return TableRow(row);
}

TEST(TableTabs, KeepOnlyTheirOwnTablesOfAReply)
{
    // State picks the tab: 0 is free, 1 reserved, 2 in use. Table e in state 5 and the row without
    // columns turn up under None and All alone.
    const TableRows reply{table("a", "0", "1"), table("b", "2", "0"), table("c", "1", ""),
                          table("d", "2", "1"), table("e", "5", "0"), TableRow({})};
    const std::pair<int, const char *> cases[] = {{None, "abcde?"}, {All, "abcde?"}, {Free, "a"},
                                                  {InUse, "bd"},    {Reserved, "c"}, {WeChat, "ad"}};
    for (const auto &[tab, expected] : cases) {
        QString shown;
        for (const TableRow &row : filter(reply, tab))
            shown += row.tableNo().valueOr("?");
        EXPECT_EQ(shown, expected);
    }
}

TEST(TableTabs, ASwipeNeverReachesTheTemporaryTable)
{
    // At either end the tab stays put: a swipe left from WeChat gives WeChat, not Temporary.
    const struct {
        int from, left, right;
    } cases[] = {{None, All, All},
                 {All, Free, All},
                 {Reserved, WeChat, InUse},
                 {WeChat, WeChat, Reserved},
                 {Temporary, Temporary, WeChat}};
    for (const auto &[from, left, right] : cases) {
        EXPECT_EQ(afterSwipe(from, -1), left);
        EXPECT_EQ(afterSwipe(from, 1), right);
    }
}

} // namespace
} // namespace zebo::test
