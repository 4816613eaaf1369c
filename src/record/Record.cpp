/*
 * Creates a record's change dispatcher on first request and sends changes through it.
 */
#include "record/Record.h"

namespace zebo {

EventDispatcher<PropertyChangeEvent> &Record::changes()
{
    if (!m_changes)
        m_changes = std::make_unique<EventDispatcher<PropertyChangeEvent>>();
    return *m_changes;
}

void Record::announce(const char *name, const amf::Value &oldValue, const amf::Value &newValue) const
{
    // Relies on the check in `assign`: without a dispatcher this would dereference null.
    m_changes->dispatchEvent(
        {PropertyChangeEvent::PROPERTY_CHANGE, this, QString::fromLatin1(name), oldValue, newValue});
}

} // namespace zebo
