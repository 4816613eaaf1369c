#pragma once

#include "base/Callback.h"

namespace zebo {

/// Rebuilds a lost session from what the device knows of it, without a new login: resets it on the server over a new
/// channel, sets the shift again and takes the business date that the server answers.
///
/// When the reset fails, `failed` gets the fault in words, and the session stays lost until the next login or a
/// reconnect that succeeds. A fault of the shift call is shown by the fault router, and neither callback runs.
void reconnect(Callback<> restored, Callback<QString> failed);

/// Whether a reset is on its way to the server, from `reconnect` until its answer or fault has arrived.
bool isReconnecting();

} // namespace zebo
