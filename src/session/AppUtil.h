#pragma once

#include "base/Callback.h"

namespace zebo {

/// Whether somebody is logged in, and the moment at which that begins.
class AppUtil {
public:
    AppUtil() = delete;

    /// True from the shift choice to the log-out.
    static inline bool isLogined = false;

    /// Tells the listener of every login from now on, when the shift has been chosen and before the home screen
    /// shows. The session state is already the new one. Screens live for the whole run: this is where they drop what
    /// they hold of the login before.
    static void onNewLogin(Callback<> listener);
    static void announceNewLogin();
};

} // namespace zebo
