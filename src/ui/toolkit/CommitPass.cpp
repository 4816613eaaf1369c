/*
 * Queues callbacks and runs them in order in one pass, including those added while it runs.
 */
#include "ui/toolkit/CommitPass.h"

#include "base/Clock.h"

#include <deque>

namespace zebo {

namespace {

std::deque<Callback<>> queue;
Lifetime scheduledPass;

} // namespace

void CommitPass::callLater(Callback<> callback)
{
    // A queue that is not empty already has its pass coming.
    if (queue.empty())
        Clock::after(0ms, {scheduledPass, &CommitPass::run});
    queue.push_back(std::move(callback));
}

void CommitPass::run()
{
    while (!queue.empty()) {
        const Callback<> callback = std::move(queue.front());
        queue.pop_front();
        // Nothing is left for the scheduled pass; a callback that queues more schedules a new one.
        if (queue.empty())
            scheduledPass.renew();
        catchUncaught(callback);
    }
}

Commit::Commit(std::function<void()> work)
    : m_work(std::move(work))
{
}

void Commit::request()
{
    if (std::exchange(m_requested, true))
        return;
    CommitPass::callLater({m_lifetime, [this] {
                               // Cleared first, so that the work may request another run.
                               m_requested = false;
                               m_work();
                           }});
}

} // namespace zebo
