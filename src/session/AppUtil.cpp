#include "session/AppUtil.h"

#include <vector>

namespace zebo {

namespace {

std::vector<Callback<>> loginListeners;

} // namespace

void AppUtil::onNewLogin(Callback<> listener)
{
    loginListeners.push_back(std::move(listener));
}

void AppUtil::announceNewLogin()
{
    // A copy, because a listener may build a screen that listens too.
    for (const Callback<> &listener : std::vector(loginListeners))
        listener();
}

} // namespace zebo
