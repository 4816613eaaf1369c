#pragma once

#include "base/Text.h"
#include "sandbox/Fault.h"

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

/// The sessions by their cookies' values, and the clients that they have handed out identities to.
///
/// Only a ping is handed an identity, which belongs to the session that it came over. A call with an identity that
/// this does not know, "nil" among them, is a new client, forgotten after the call.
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
    /// Everybody is logged out. The cookies and identities stay, with nobody behind them: calls in flight then cannot
    /// race each other for a new one.
    void expire()
    {
        std::ranges::fill(m_sessions, Session());
        for (Client &client : m_clients)
            client.login = {};
    }

    /// A new client identity of the session.
    QString addClient(const QString &sessionId)
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        m_clients.insert(id, {sessionId, {}});
        return id;
    }

    /// Who is behind a call with the client identity over the session: the session's login, or with `onClient`
    /// the client's own, which a new client lacks. A new client's login goes into `newClient`, to be forgotten.
    /// Throws the duplicate-session fault for a client of another session, all of which live on.
    Session &loginOf(const QString &sessionId, const QString &clientId, bool onClient, Session &newClient)
    {
        const auto client = m_clients.find(clientId);
        if (client != m_clients.end() && client->sessionId != sessionId)
            throw Fault::duplicateSession();
        if (!onClient)
            return m_sessions[sessionId];
        return client != m_clients.end() ? client->login : newClient;
    }

private:
    struct Client {
        QString sessionId;
        Session login; ///< Used only where the login lives on the client.
    };

    QHash<QString, Session> m_sessions;
    QHash<QString, Client> m_clients;
};

} // namespace zebo::sandbox
