#pragma once

// What must hold for a waiter whatever went wrong.

#include "waiter/Waiter.h"

namespace zebo::test {

/// Longer than every time-out of the program.
constexpr milliseconds LongestTimeOut = 11min;

/// Sorts the errors that no code catches, while it lives. All reach the waiter as before. Those that are not written
/// for a waiter, as a failed call's is, are the program's own mistakes, and fail the test. Make it after the `Waiter`.
class ProgrammingErrorsFail {
public:
    ProgrammingErrorsFail();
    ~ProgrammingErrorsFail();
};

/// Whether the busy mask or the toast shows, on top or beneath an alert.
bool isBusy(const Waiter &waiter);

/// Lets time pass until the condition holds or the limit is reached, in steps so short that no request times out
/// before its reply had a chance.
void letTimePass(Waiter &waiter, milliseconds limit, const std::function<bool()> &until);

/// Closes, confirms and goes back until the table map or the login screen shows with nothing above it. Throws when
/// there is no such way.
void findWayHome(Waiter &waiter);

} // namespace zebo::test
