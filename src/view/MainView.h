#pragma once

#include "ui/toolkit/ViewNavigator.h"

namespace zebo {

/// The root view stack, `ViewUtil::mainView`. It also offers to reconnect each time the session is reported lost;
/// the screens stay as they are, so the waiter goes on from there.
///
/// A call that the closed gate withholds without anyone to tell offers it again, but only while no offer is open and
/// no reset is under way: the waiter sees one offer at a time, however many calls are withheld.
class MainView : public ViewNavigator {
public:
    MainView();
    ~MainView() override;

private:
    void offerReconnect();
    void offerReconnectAgain();

    int m_openOffers = 0;
};

} // namespace zebo
