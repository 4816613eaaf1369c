#pragma once

#include "base/Text.h"

#include <QDate>
#include <QHash>
#include <QUuid>

namespace zebo::sandbox {

/// Who is behind a session cookie.
struct Session {
    QString userCode; ///< Empty before the login.
    QString stationId;
    QString shift;
    QDate businessDate; ///< As the handheld last heard it.
};

/// The sessions by their cookies' values.
class Sessions {
public:
    /// The id itself while its session lives, otherwise that of a new session.
    QString resume(const QString &id)
    {
        if (m_sessions.contains(id))
            return id;
        return m_sessions.insert(QUuid::createUuid().toString(QUuid::Id128), {}).key();
    }

    Session &operator[](const QString &id) { return m_sessions[id]; }
    /// The cookies stay, with nobody behind them: calls in flight then cannot race each other for a new one.
    void expire() { std::ranges::fill(m_sessions, Session()); }

private:
    QHash<QString, Session> m_sessions;
};

} // namespace zebo::sandbox
