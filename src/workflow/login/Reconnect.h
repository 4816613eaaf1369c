#pragma once

#include "base/Callback.h"

#include <QObject>

namespace zebo {

/// Signals the end of a reconnect that succeeded, for the screens that could not read what they show meanwhile.
class ReconnectNotifier : public QObject {
    Q_OBJECT

signals:
    /// The session is back on the server, with its shift and business date once a shift is chosen; raised before
    /// `restored` is called.
    void restored();

private:
    friend ReconnectNotifier &reconnectNotifier();
    ReconnectNotifier() = default;
};

/// The signals of every reconnect, for the whole run.
ReconnectNotifier &reconnectNotifier();

/// Rebuilds a lost session from what the device knows of it, without a new login: resets it on the server over a new
/// channel, sets the shift again and takes the business date that the server answers. Before the shift of the login
/// has been chosen (`AppUtil::isLogined`), the reset alone restores the session, and the choice sets the shift.
///
/// When the reset fails, `failed` gets the fault in words, and the session stays lost until the next login or a
/// reconnect that succeeds. A fault of the shift call is shown by the fault router, and neither callback runs.
void reconnect(Callback<> restored, Callback<QString> failed);

/// Whether a reset is on its way to the server, from `reconnect` until its answer or fault has arrived.
bool isReconnecting();

} // namespace zebo
