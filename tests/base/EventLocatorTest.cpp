#include "base/EventLocator.h"

#include "base/EventTypes.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

TEST(EventLocator, TheFirstListenerKeepsANameUntilItIsRemovedOrGone)
{
    EventLocator &bus = EventLocator::getInstance();
    const QString name = EventTypes::CLIENT_SESSION_INVALID;
    QString heard;
    Lifetime lifetime;

    const auto first = bus.registerListener(name, [&] { heard += u'a'; });
    bus.remove(bus.registerListener(name, [&] { heard += u'b'; }));
    bus.dispatchEvent({name});
    bus.dispatchEvent({EventTypes::CLIENT_ERROR_MSG});

    bus.remove(first);
    bus.registerListener(name, {lifetime, [&] { heard += u'c'; }});
    bus.dispatchEvent({name});

    lifetime.renew();
    bus.registerListener(name, [&] { heard += u'd'; });
    bus.dispatchEvent({name});
    EXPECT_EQ(heard, "acd");
}

} // namespace
} // namespace zebo::test
