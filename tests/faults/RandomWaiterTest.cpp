// A short run of the random waiter in each context. For other runs:
//
//     ZEBO_RANDOM_SEED=7 ZEBO_RANDOM_ROUNDS=100 ctest --preset sanitize -R RandomWaiter

#include "faults/RandomWaiter.h"

namespace zebo::test {
namespace {

/// One for each errand.
constexpr int Rounds = 19;

int setting(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

void play(const QString &context, const QStringList &deepScreens)
{
    const int seed = setting("ZEBO_RANDOM_SEED", 1);
    const int rounds = setting("ZEBO_RANDOM_ROUNDS", Rounds);
    std::cout << "ZEBO_RANDOM_SEED=" << seed << " ZEBO_RANDOM_ROUNDS=" << rounds << std::endl;

    const ConsoleLines console;
    RandomWaiter waiter(context, seed);
    for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round)
        waiter.playRound();

    std::cout << "Screens tried: " << waiter.screensTried().join(' ').toStdString() << std::endl;
    // With another seed, the waiter may have settled the very table that an errand leads to.
    if (!qEnvironmentVariableIsSet("ZEBO_RANDOM_SEED") && rounds >= Rounds) {
        EXPECT_THAT(waiter.screensTried(), testing::IsSupersetOf(deepScreens));
    }
}

TEST(RandomWaiter, Pos)
{
    play("pos", {"点菜", "海鲜编辑", "临时菜操作", "确认下单", "单菜操作", "请选择桌号"});
}

TEST(RandomWaiter, Varnel)
{
    play("varnel", {"点菜", "确认下单", "单菜操作", "扫码支付", "转前台"});
}

} // namespace
} // namespace zebo::test
