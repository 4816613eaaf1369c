#pragma once

#include "platform/RemotingEvents.h"
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

/// Runs the operation that a message names, if the session may. Throws when it does not, or the operation does.
amf::Value invoke(Database &db, Session &session, const RemotingMessage &message);

/// A fault as it travels.
ErrorMessage errorMessageOf(const Fault &fault);

} // namespace zebo::sandbox
