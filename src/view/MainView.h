#pragma once

#include "ui/toolkit/ViewNavigator.h"

namespace zebo {

/// The root view stack, `ViewUtil::mainView`. It also offers to reconnect each time the session is reported lost;
/// the screens stay as they are, so the waiter goes on from there.
class MainView : public ViewNavigator {
public:
    MainView();
    ~MainView() override;

private:
    void offerReconnect();
};

} // namespace zebo
