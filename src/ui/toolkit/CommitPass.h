#pragma once

#include "base/Callback.h"

namespace zebo {

/// The deferred pass in which components show what was set on them. It runs from the event loop as soon as the
/// current work is done, and in any case before the stage paints or takes the next tap or key.
class CommitPass {
public:
    CommitPass() = delete;

    /// Runs the callback in the next pass, after those asked for before it.
    static void callLater(Callback<> callback);
    /// Runs the pass now. For the stage, and for tests.
    static void run();
};

/// One component's share of the pass: however often it is requested, the work runs once.
class Commit {
public:
    explicit Commit(std::function<void()> work);

    void request();

private:
    std::function<void()> m_work;
    Lifetime m_lifetime;
    bool m_requested = false;
};

} // namespace zebo
