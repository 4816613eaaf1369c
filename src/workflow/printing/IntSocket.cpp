#include "workflow/printing/IntSocket.h"

#include "base/Text.h"

#include <QNetworkProxy>

namespace zebo {

namespace {

constexpr milliseconds ConnectTimeout = 5000ms;

} // namespace

IntSocket::IntSocket(QString interfaceCode, QObject *parent)
    : QTcpSocket(parent)
    , handler(std::move(interfaceCode))
{
    setProxy(QNetworkProxy::NoProxy);
    listen(this, &IntSocket::readyRead, this, &IntSocket::readReplies);
    listen(this, &IntSocket::errorOccurred, this, &IntSocket::handleError);
    listen(this, &IntSocket::connected, this, [this] {
        m_hasConnected = true;
        m_deadline.renew();
    });
}

IntSocket::~IntSocket()
{
    // The base class closes the connection, and would report that to members that are already gone.
    blockSignals(true);
}

void IntSocket::connectToServer(const QString &host, quint16 port)
{
    Clock::after(ConnectTimeout, {m_deadline, [this] { fail(Failure::Io); }});
    connectToHost(host, port);
}

void IntSocket::writeCommand(const QString &message)
{
    if (++m_repliesDue == 1)
        awaitReplies();
    if (!isConnected() || write(buildFrame(handler + u'|' + message)) < 0)
        return fail(Failure::Io);
    flush();
}

void IntSocket::writeClose()
{
    write(buildFrame(u"close"_s));
    flush();
}

void IntSocket::awaitReplies()
{
    m_deadline.renew();
    if (m_repliesDue > 0 && replyTimeout)
        Clock::after(*replyTimeout, {m_deadline, [this] { fail(Failure::Unanswered); }});
}

void IntSocket::readReplies()
{
    for (const QString &message : m_reader.read(readAll())) {
        if (message.section(u'|', 0, 0) == handler) {
            m_repliesDue = std::max(m_repliesDue - 1, 0);
            awaitReplies();
            emit replyReceived(message);
        }
    }
}

void IntSocket::handleError(SocketError error)
{
    // Once connected, a reply is due only for a command that was written: whatever the error, the server may have read
    // it. Before, the error tells a refusal from a prohibition.
    if (m_hasConnected && m_repliesDue > 0)
        fail(Failure::Unanswered);
    else if (!m_hasConnected)
        fail(error == SocketAccessError ? Failure::Security : Failure::Io);
}

void IntSocket::fail(Failure failure)
{
    if (std::exchange(m_hasFailed, true))
        return;
    m_deadline.renew();
    abort();
    emit failed(failure);
}

} // namespace zebo
