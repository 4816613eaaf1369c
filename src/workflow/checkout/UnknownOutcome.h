#pragma once

#include "remote/service/Operation.h"

namespace zebo {

/// Whether money may have moved in spite of the fault. It has not when the request never left the device, or when the
/// server itself turned it down; a time-out, a gateway's error page or an exception half way prove nothing.
bool isOutcomeUnknown(const ErrorMessage &fault);

/// The fault callback of a call that moves money. When the outcome is unknown, `inDoubt` tells the waiter so, in place
/// of the router's words on the network. Every other fault, and whatever the server said, is shown as always; so is
/// every fault of a call that only reads, which moved nothing.
FaultCallback onUnknownOutcome(Callback<> inDoubt);

/// The fault callback of a read that was to tell whether money moved. Whatever the fault, and also when the read was
/// withheld, `inDoubt` says that nobody knows; the router's words on the network are left out, as above.
FaultCallback onUnreadOutcome(Callback<> inDoubt);

} // namespace zebo
