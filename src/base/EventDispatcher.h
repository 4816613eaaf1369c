#pragma once

#include "base/Callback.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace zebo {

/// Delivers events, told apart by their member `type`, between parts of the program that do not know each other.
///
/// Listeners run at once, in the order in which they were added. No Qt frame lies between, so an error that one
/// throws leaves `dispatchEvent` and the listeners after it are skipped.
template <class Event>
class EventDispatcher {
public:
    using ListenerId = quint64;

    ListenerId addEventListener(const QString &type, Callback<Event> listener)
    {
        std::erase_if(m_listeners, [](const Listener &entry) { return !entry.callback.isAlive(); });
        m_listeners.push_back({++m_lastId, type, std::move(listener)});
        return m_lastId;
    }

    void removeEventListener(ListenerId id)
    {
        std::erase_if(m_listeners, [id](const Listener &entry) { return entry.id == id; });
    }

    bool hasEventListener(const QString &type) const
    {
        return std::any_of(m_listeners.begin(), m_listeners.end(),
                           [&](const Listener &entry) { return entry.type == type && entry.callback.isAlive(); });
    }

    void dispatchEvent(const Event &event) const
    {
        // A copy, because a listener may add or remove listeners.
        for (const Listener &entry : std::vector(m_listeners)) {
            if (entry.type == event.type)
                entry.callback(event);
        }
    }

private:
    struct Listener {
        ListenerId id;
        QString type;
        Callback<Event> callback;
    };

    std::vector<Listener> m_listeners;
    ListenerId m_lastId = 0;
};

/// An event that is nothing but its name.
struct PlainEvent {
    QString type;
};

} // namespace zebo
