#pragma once

#include "base/Callback.h"

namespace zebo {

/// Has `slot` take a result of the screen that is being opened, in place of whoever took it before. A screen lives for
/// the whole run and may have several openers, and its result belongs to the latest alone.
template <class Screen, class Signal, class Receiver, class Slot>
void takeResult(Screen *screen, Signal result, Receiver *owner, Slot slot)
{
    QObject::disconnect(screen, result, nullptr, nullptr);
    listen(screen, result, owner, std::move(slot));
}

} // namespace zebo
