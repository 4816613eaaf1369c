/*
 * Checks how the program's start arguments become a link with three values, all of which must be
 * present and filled.
 */
#include "workflow/login/InvocationLink.h"

#include "support/Test.h"

namespace zebo::test {
namespace {

TEST(InvocationLink, NamesABillATableAndAnOutletOrNothing)
{
    // The arguments are joined without a separator, so "tab" and "leNo=8" make one key. A repeated
    // key takes its last value, even an empty one, which voids the link. A value ends at a second
    // "=", reading ends at a second "://", and %38 stays undecoded.
    const std::pair<QStringList, const char *> cases[] = {
        {{"zebo://accnt=A1&tableNo=8&pcCode=01"}, "A1 8 01"},
        {{"x:/", "/pcCode=01&tab", "leNo=8&other&accnt=A1"}, "A1 8 01"},
        {{"zebo://accnt=A0&accnt=A1=x&tableNo=%38&pcCode=01://&pcCode=02"}, "A1 %38 01"},
        {{"zebo://accnt=A1&tableNo=8&pcCode="}, ""},
        {{"zebo://accnt=A1&tableNo=8&pcCode=01&accnt"}, ""},
        {{"zebo://accnt=A1&tableNo=8"}, ""},
        {{"accnt=A1&tableNo=8&pcCode=01"}, ""},
        {{}, ""},
    };
    for (const auto &[arguments, expected] : cases) {
        const auto link = InvocationLink::parse(arguments);
        EXPECT_EQ(link ? u"%1 %2 %3"_s.arg(link->accnt, link->tableNo, link->pcCode) : QString(), expected)
            << arguments.join(u' ').toStdString();
    }
}

} // namespace
} // namespace zebo::test
