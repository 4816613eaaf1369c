#pragma once

#include "platform/RemotingProtocol.h"
#include "sandbox/Database.h"
#include "sandbox/Switchboard.h"

#include <QAbstractHttpServer>

namespace zebo::sandbox {

/// The hotel's web application: the test page, the version check, the login centre and the remoting endpoint, all
/// below one context and its training context.
class WebServer : public QAbstractHttpServer {
public:
    /// Throws `Error` when it cannot listen.
    WebServer(Database &db, Sessions &sessions, Switchboard &switchboard, const Options &options);

    quint16 port() const { return m_port; }
    const QString &context() const { return m_context; }
    void setContext(const QString &context) { m_context = context; }
    void announceVersion(const QString &version, const QString &link);
    /// The next request is taken as if it came without its session: it starts a new one.
    void startNewSessionNext() { m_startsNewSession = true; }

private:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

    // Each says what was asked and how to work out the answer; `handleRequest` adds how it is sent.
    std::optional<Exchange> route(const QString &page, const QHttpServerRequest &request, const QString &sessionId);
    Exchange loginCenter(const QHttpServerRequest &request);
    Exchange remoteCall(const QHttpServerRequest &request, const QString &sessionId);
    Exchange ping(const remoting::Request &call, const QString &sessionId, remoting::ReplyHeaders headers);

    Database &m_db;
    Sessions &m_sessions;
    Switchboard &m_switchboard;
    QString m_context;
    bool m_loginOnClient;
    bool m_startsNewSession = false;
    quint16 m_port;
    QByteArray m_versionPage;
};

} // namespace zebo::sandbox
