/*
 * The shortest walk through the program, from the login page to table 8 opened for four guests,
 * checked on the hotel's bill.
 */
#include "waiter/Waiter.h"

namespace zebo::test {
namespace {

TEST(Waiter, LogsInAndOpensATable)
{
    Waiter waiter;
    waiter.screenshot("login");
    waiter.logIn();
    EXPECT_EQ(waiter.screen(), "餐位图");
    waiter.screenshot("table-map");

    waiter.openTable("8", "4");
    EXPECT_EQ(waiter.hotel.billAt("8").guests, "4");
}

} // namespace
} // namespace zebo::test
