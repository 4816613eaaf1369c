#include "base/Callback.h"

#include "base/EventDispatcher.h"
#include "support/Test.h"

#include <QTimer>

namespace zebo::test {
namespace {

using testing::ElementsAre;

TEST(Callback, DiesWithItsOwnerAndWhenSuperseded)
{
    QList<int> calls;
    const auto note = [&](int value) { calls.append(value); };
    auto object = std::make_unique<QObject>();
    Lifetime request;
    const Callback<int> ofObject{object.get(), note};
    const Callback<int> superseded{request, note};
    ofObject(1);
    superseded(2);

    object.reset();
    request.renew();
    const Callback<int> latest{request, note};
    ofObject(3);
    superseded(4);
    latest(5);
    EXPECT_THAT(calls, ElementsAre(1, 2, 5));
}

TEST(Callback, ErrorsOfSlotsAndTimersEndInTheOneHandler)
{
    UncaughtErrors errors;
    QTimer sender;
    listen(&sender, &QObject::objectNameChanged, &sender, [] { throw Error(u"槽"_s); });
    sender.setObjectName(u"renamed"_s);
    Clock::after(1ms, [] { throw std::runtime_error("timer"); });
    ASSERT_TRUE(waitUntil([&] { return errors.messages.size() == 2; }));
    EXPECT_THAT(errors.messages, ElementsAre("槽", "timer"));
}

TEST(EventDispatcher, AnErrorOfAListenerLeavesTheDispatch)
{
    EventDispatcher<PlainEvent> dispatcher;
    int later = 0;
    const auto thrower = dispatcher.addEventListener(u"a"_s, [] { throw Error(u"stop"_s); });
    dispatcher.addEventListener(u"a"_s, [&] { ++later; });
    dispatcher.dispatchEvent({u"b"_s});
    EXPECT_THROW(dispatcher.dispatchEvent({u"a"_s}), Error);
    EXPECT_EQ(later, 0);

    dispatcher.removeEventListener(thrower);
    dispatcher.dispatchEvent({u"a"_s});
    EXPECT_EQ(later, 1);
}

} // namespace
} // namespace zebo::test
