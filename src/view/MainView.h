#pragma once

#include "ui/toolkit/ViewNavigator.h"

namespace zebo {

/// The root view stack, `ViewUtil::mainView`. It also offers to reconnect each time the session is reported lost
/// while it is in use; the screens stay as they are, so the waiter goes on from there.
///
/// A call that the closed gate withholds without anyone to tell offers it again, but only while no offer is open and
/// no reset is under way: the waiter sees one offer at a time, however many calls are withheld.
class MainView : public ViewNavigator {
public:
    MainView();
    ~MainView() override;

    /// Whether a lost session is one that a reconnect should rebuild: from the work-station form or the shift chooser
    /// of a login on, until the log-out. Back at the login screen, only a new login helps.
    bool isSessionInUse() const;

private:
    void offerReconnect();
    void offerReconnectAgain();

    int m_openOffers = 0;
};

} // namespace zebo
