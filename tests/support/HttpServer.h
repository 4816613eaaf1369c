#pragma once

#include "platform/RemotingProtocol.h"

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <functional>

namespace zebo::test {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

/// One request that the server has read whole, and the means to answer it, now or later. Never answering stalls it.
struct HttpExchange {
    QByteArray method;
    QByteArray target;                    ///< Path and query.
    QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
    int connection = 0; ///< Which connection it came on, counted from 1.
    QPointer<QTcpSocket> socket;

    void reply(const QByteArray &content, int status = 200, const HttpHeaders &extraHeaders = {}) const;
    /// Sends the bytes as they are: a reply in parts, or a broken one.
    void write(const QByteArray &bytes) const;
    /// Closes the connection.
    void drop() const;

    /// The body as a remote call or a ping, and the two answers to it.
    remoting::Request call() const;
    bool isPing() const;
    void replyResult(const amf::Value &result) const;
    void replyFault(const ErrorMessage &fault) const;
    /// Answers with a captured reply below tests/data/wire, addressed anew to this call.
    void replyCapture(const QString &fileName) const;
};

/// A scripted HTTP server on a loopback port. It runs on the test's own event loop, so inside `waitUntil`.
///
/// Either give it a handler, or take each request with `next()` and answer it from the test's body. It answers the
/// pings of remote channels by itself, each with a new client identity, unless told not to.
class HttpServer : private QTcpServer {
public:
    enum Security {
        Plain,
        TrustedTls,   ///< Makes the process trust the server's certificate, which is for 127.0.0.1.
        UntrustedTls, ///< A certificate that nobody trusts.
    };

    explicit HttpServer(Security security = Plain);

    /// Such as "http://127.0.0.1:41234", followed by the path.
    QString url(const QString &path = {}) const;
    /// An address at which connections are refused.
    static QString refusingUrl();

    /// Waits for the first request that has not been taken yet; throws, failing the test, when none comes.
    const HttpExchange &next();

    std::function<void(const HttpExchange &)> handler;
    std::deque<HttpExchange> requests; ///< All that came, in order, but for the pings that it answered itself.

    /// When false, pings are requests like any other.
    bool answersPings = true;
    std::deque<HttpExchange> pings; ///< Those that it answered itself.
    /// The identity that the nth ping that it answers hands out, counted from 1.
    static QString clientIdOf(int nth);

private:
    void incomingConnection(qintptr descriptor) override;

    Security m_security;
    int m_connectionCount = 0;
    size_t m_takenCount = 0;
};

/// Runs the event loop until `HttpClient` has no request in flight.
[[nodiscard]] bool waitForQuietNetwork();

} // namespace zebo::test
