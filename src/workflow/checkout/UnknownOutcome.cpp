/*
 * Sorts faults into those that leave open whether money moved and those that are shown as usual.
 * Both callback makers go through telling and differ only in the test they hand it.
 */
#include "workflow/checkout/UnknownOutcome.h"

#include "platform/RemotingChannel.h"
#include "remote/service/ExceptUtil.h"

namespace zebo {

bool isOutcomeUnknown(const ErrorMessage &fault)
{
    // Doubt is the default: a fault counts as known only if one of these three tests recognises
    // it.
    return fault.faultCode != TransportFault::MessageSend && !ExceptUtil::isBusinessFault(fault)
           && !ExceptUtil::isAlwaysRouted(fault);
}

namespace {

/// Tells `inDoubt` of the faults that `isUnknown` picks, and leaves the rest to the router.
FaultCallback telling(Callback<> inDoubt, bool (*isUnknown)(const std::optional<FaultEvent> &))
{
    return [inDoubt = std::move(inDoubt), isUnknown](const std::optional<FaultEvent> &fault) {
        // When nobody is left to hear inDoubt, the fault goes on to the usual display and is not
        // swallowed.
        if (isUnknown(fault) && inDoubt.isAlive()) {
            inDoubt();
            if (fault && ExceptUtil::isTransportFault(fault->message))
                return;
        }
        ExceptUtil::alsoShown({})(fault);
    };
}

} // namespace

FaultCallback onUnknownOutcome(Callback<> inDoubt)
{
    return telling(std::move(inDoubt), [](const std::optional<FaultEvent> &fault) {
        return fault && !fault->onlyReads && isOutcomeUnknown(fault->message);
    });
}

FaultCallback onUnreadOutcome(Callback<> inDoubt)
{
    // True even without a fault event, which is why telling checks for one before it reads the
    // message.
    return telling(std::move(inDoubt), [](const std::optional<FaultEvent> &) { return true; });
}

} // namespace zebo
