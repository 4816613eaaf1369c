#pragma once

#include "base/EventDispatcher.h"

#include <QVariant>

namespace zebo {

/// An event of `EventLocator`, named by one of the `EventTypes`.
struct CommonEvent {
    QString type;
    QVariantMap relatedObject{};
    QVariant data{};
};

/// The process-wide event bus. A name has at most one listener, and an event that nobody listens to is dropped.
class EventLocator {
public:
    using ListenerId = EventDispatcher<CommonEvent>::ListenerId;

    static EventLocator &getInstance();

    /// Makes the function the listener of the name. While the name has one, nothing happens and the answer is 0.
    ListenerId registerListener(const QString &eventname, Callback<CommonEvent> func);
    /// Frees the name of that listener for another.
    void remove(ListenerId listener) { m_dispatcher.removeEventListener(listener); }
    bool hasEventListener(const QString &type) const { return m_dispatcher.hasEventListener(type); }

    /// Calls the listener before it returns.
    void dispatchEvent(const CommonEvent &event) const { m_dispatcher.dispatchEvent(event); }

private:
    EventLocator() = default;
    Q_DISABLE_COPY_MOVE(EventLocator)

    EventDispatcher<CommonEvent> m_dispatcher;
};

} // namespace zebo
