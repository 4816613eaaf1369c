#include "workflow/checkout/UnknownOutcome.h"

#include "platform/RemotingChannel.h"
#include "remote/service/ExceptUtil.h"

namespace zebo {

bool isOutcomeUnknown(const ErrorMessage &fault)
{
    return fault.faultCode != TransportFault::MessageSend && !ExceptUtil::isBusinessFault(fault)
           && !ExceptUtil::isAlwaysRouted(fault);
}

FaultCallback onUnknownOutcome(Callback<> inDoubt)
{
    return [inDoubt = std::move(inDoubt)](const std::optional<FaultEvent> &fault) {
        if (fault && isOutcomeUnknown(fault->message) && inDoubt.isAlive()) {
            inDoubt();
            if (TransportFault::textOf(fault->message.faultCode).isPresent())
                return;
        }
        ExceptUtil::alsoShown({})(fault);
    };
}

} // namespace zebo
