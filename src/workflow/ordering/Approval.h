#pragma once

#include "base/Callback.h"
#include "record/Wire.h"

namespace zebo {

class UserPosAuth;

/// A supervisor lends a right to the waiter for one action. The server checks and logs it; the device keeps nothing.
struct Approval {
    /// Whether a right may be lent at all. One without a definition may not.
    static bool isPossible(const Ref<UserPosAuth> &right);

    Text right;
    QString account;
    QString password;

    /// `refused` gets the server's message. After a fault, which the fault router shows, neither is called.
    void request(const Callback<> &approved, const Callback<Text> &refused) const;
};

} // namespace zebo
