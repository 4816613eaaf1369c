#pragma once

#include "base/Clock.h"
#include "base/Text.h"

namespace zebo {

struct HttpRequest {
    QString url; ///< With the scheme "http" or "https" in any letter case; any other address fails.
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// For the whole exchange; 0 is no limit. A request without one has the idle time-out instead.
    std::optional<milliseconds> timeout;
    /// Until the request starts to leave the device; 0 is no limit.
    milliseconds connectTimeout = 0ms;
    /// The bytes received so far, and the bytes in total or -1 when the server has not said.
    Callback<qint64, qint64> progress;
    qsizetype maxReplySize = 64 << 20;
};

/// A complete answer with a status from 200 to 299.
struct HttpReply {
    int status = 0;
    QByteArray body;

    /// The body as UTF-8.
    QString text() const { return QString::fromUtf8(body); }
};

struct HttpFailure {
    enum class Reason {
        NotSent,  ///< Nothing left the device: a bad address, no connection in time, a certificate not trusted.
        Status,   ///< The server answered with another status.
        TimedOut, ///< The request left, and the answer took too long.
        Broken,   ///< The request left, and the connection broke or the answer was too large.
    };

    Reason reason;
    QString text;   ///< Never holds the address, which may hold the session.
    int status = 0; ///< With `Reason::Status`.
};

/// The names and values of a form, in order.
using FormFields = QList<std::pair<QString, QString>>;

/// All HTTP of the process, with one cookie jar. Certificates are always verified.
///
/// Exactly one of a request's two callbacks runs, later, from the event loop. A GET follows redirects, though never
/// from HTTPS to HTTP. A POST leaves the device at most once: neither a broken connection, nor a redirect, nor a demand
/// for credentials sends it again. One with an empty body counts as having left from the start.
class HttpClient {
public:
    HttpClient() = delete;

    static void get(const HttpRequest &request, Callback<HttpReply> onReply, Callback<HttpFailure> onFailure);
    static void post(const HttpRequest &request, const QByteArray &contentType, const QByteArray &body,
                     Callback<HttpReply> onReply, Callback<HttpFailure> onFailure);
    static void postForm(const HttpRequest &request, const FormFields &fields, Callback<HttpReply> onReply,
                         Callback<HttpFailure> onFailure);

    /// How long a request that has no time-out of its own, and starts from now on, may go without traffic.
    /// 30 seconds at first; 0 is no limit.
    static void setIdleTimeout(milliseconds timeout);
    static milliseconds idleTimeout();

    /// Forgets every cookie, and with them the server sessions. A request under way brings none back.
    static void clearCookies();

    /// The requests, remote calls among them, that have not ended yet.
    static int requestsInFlight();
};

} // namespace zebo
