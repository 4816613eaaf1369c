/*
 * Shows that the tour checks the server's bill: a database trigger overcharges one dish as it is
 * inserted, and the tour must throw an error with the altered amount.
 */
#include "waiter/Tour.h"

#include "waiter/Waiter.h"

namespace zebo::test {
namespace {

TEST(Tour, FailsWhenTheServersBillIsNotWhatWasOrdered)
{
    Waiter waiter;
    // It must exist before the first step, as it touches only rows inserted later.
    waiter.hotel.execute("CREATE TRIGGER overcharge AFTER INSERT ON pos_detail BEGIN"
                         " UPDATE pos_detail SET amount = '99.00' WHERE id = new.id AND descript = '生啤'; END");
    const auto play = [&] {
        for (const TourStep &step : tourOf("pos"))
            step.play(waiter);
    };
    EXPECT_THAT(play, testing::ThrowsMessage<Error>(testing::HasSubstr("生啤 1 99.00")));
}

} // namespace
} // namespace zebo::test
