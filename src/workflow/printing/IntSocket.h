#pragma once

#include "base/Clock.h"
#include "workflow/printing/Frames.h"

#include <QTcpSocket>

namespace zebo {

/// One connection to an interface server. It is opened once; a new connection is a new socket with an empty buffer.
class IntSocket : public QTcpSocket {
    Q_OBJECT

public:
    enum class Failure {
        Io,       ///< No command reached the server: the connection was refused, not made in time, or already gone.
        Security, ///< The connection was not allowed.
        /// A command was written, and the server hung up or fell silent before it answered: it may have been carried
        /// out.
        Unanswered,
    };

    IntSocket(QString interfaceCode, QObject *parent);
    ~IntSocket() override;

    /// The interface code that the socket serves.
    const QString handler;

    /// When set, a server that owes a reply and gives none for this long has failed.
    std::optional<milliseconds> replyTimeout;

    /// Ends in `connected` or, after five seconds at most, in `failed`.
    void connectToServer(const QString &host, quint16 port);
    bool isConnected() const { return state() == ConnectedState; }

    /// Writes a command, to which a reply is then due; without a connection it fails.
    void writeCommand(const QString &message);
    /// Tells the server that no more commands will come.
    void writeClose();

signals:
    void replyReceived(const QString &message);
    /// The connection could not be made, or was lost or timed out with a command unanswered; at most once. A server
    /// that hangs up after answering everything is no failure. Whether a command may have arrived is told by the kind.
    void failed(zebo::IntSocket::Failure failure);

private:
    void awaitReplies();
    void readReplies();
    void handleError(SocketError error);
    void fail(Failure failure);

    FrameReader m_reader;
    Lifetime m_deadline; // Of the connection, and then of the next reply.
    int m_repliesDue = 0;
    bool m_hasConnected = false;
    bool m_hasFailed = false;
};

} // namespace zebo
