#include "platform/HttpClient.h"

#include "platform/HttpConnections.h"
#include "platform/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace zebo {

namespace {

using Reason = HttpFailure::Reason;

constexpr qint64 ReadChunkSize = 64 << 10;
constexpr int MaxRedirects = 10;

milliseconds currentIdleTimeout = 30s;
int transferCount = 0;

/// The body of a POST. Qt silently sends a request again whenever it can rewind the body; this one it cannot.
///
/// Qt asks for the bytes on the event thread, and only once it has a connection. As long as it has not, the server
/// cannot have the request, and giving up now ensures that it never will.
class OneWayBody final : public QIODevice {
public:
    OneWayBody(QByteArray bytes, Callback<> onRead)
        : m_rest(std::move(bytes))
        , m_onRead(std::move(onRead))
    {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_rest.size(); }

private:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_rest.isEmpty())
            return -1;
        m_onRead();
        const qint64 size = std::min<qint64>(maxSize, m_rest.size());
        std::copy_n(m_rest.constData(), size, data);
        m_rest.remove(0, size);
        return size;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

    QByteArray m_rest;
    Callback<> m_onRead;
};

/// One request from its start to its one outcome, after which it deletes itself.
class Transfer final : public QObject {
public:
    Transfer(HttpRequest request, Callback<HttpReply> onReply, Callback<HttpFailure> onFailure)
        : QObject(HttpConnections::owner())
        , m_request(std::move(request))
        , m_url(m_request.url)
        , m_onReply(std::move(onReply))
        , m_onFailure(std::move(onFailure))
    {
        ++transferCount;
    }

    /// A POST with a body, else a GET.
    void start(const Bytes &body);

private:
    void send(const Bytes &body);
    QNetworkRequest networkRequest() const;
    QNetworkReply *post(const QByteArray &body);
    void startTimeouts();
    void watchIdleness(milliseconds timeout);
    void noteTraffic();
    void receive();
    bool followRedirect();
    void conclude();
    void timeOut();
    void fail(const HttpFailure &failure);
    void end();

    int status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    bool hasGoodStatus() const { return status() / 100 == 2; }

    HttpRequest m_request;
    QUrl m_url;
    Callback<HttpReply> m_onReply;
    Callback<HttpFailure> m_onFailure;
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_received;
    Lifetime m_running;
    milliseconds m_lastTraffic = Clock::elapsed();
    int m_redirectsLeft = 0;
    bool m_hasLeft = false;
};

void Transfer::start(const Bytes &body)
{
    if (!WebAddress::isHttp(m_url)) {
        const auto refuse = [this] { catchUncaught([this] { fail({Reason::NotSent, u"Not an HTTP address"_s}); }); };
        QMetaObject::invokeMethod(this, refuse, Qt::QueuedConnection);
        return;
    }
    m_redirectsLeft = body ? 0 : MaxRedirects;
    send(body);
    startTimeouts();
}

void Transfer::send(const Bytes &body)
{
    m_manager = HttpConnections::take(m_url, this);
    m_reply = body ? post(*body) : m_manager->get(networkRequest());
    // Only that it has left: its last bytes were counted as they were read. The sign comes from Qt's network thread,
    // and may come so late that the wait for an answer would start over.
    listen(m_reply, &QNetworkReply::requestSent, this, [this] { m_hasLeft = true; });
    listen(m_reply, &QNetworkReply::metaDataChanged, this, &Transfer::noteTraffic);
    listen(m_reply, &QNetworkReply::readyRead, this, &Transfer::receive);
    listen(m_reply, &QNetworkReply::finished, this, &Transfer::conclude);
}

QNetworkRequest Transfer::networkRequest() const
{
    QNetworkRequest request(m_url);
    for (const auto &[name, value] : m_request.headers)
        request.setRawHeader(name, value);
    // HTTP/2 has its own ways of repeating a request.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Left to follow a redirect, Qt 6.4 now and then repeats the first request, and never finishes one it refuses.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QNetworkReply *Transfer::post(const QByteArray &body)
{
    QNetworkRequest request = networkRequest();
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new OneWayBody(body, {m_running, [this] { noteTraffic(); }});
    QNetworkReply *reply = m_manager->post(request, device);
    device->setParent(reply);
    // Without bytes to ask for, Qt gives no sign of sending, so the request may have left at any time.
    m_hasLeft = body.isEmpty();
    return reply;
}

void Transfer::startTimeouts()
{
    if (m_request.connectTimeout > 0ms) {
        const auto giveUpConnecting = [this] {
            if (!m_hasLeft)
                timeOut();
        };
        Clock::after(m_request.connectTimeout, {m_running, giveUpConnecting});
    }
    if (m_request.timeout > 0ms)
        Clock::after(*m_request.timeout, {m_running, [this] { timeOut(); }});
    else if (!m_request.timeout && currentIdleTimeout > 0ms)
        watchIdleness(currentIdleTimeout);
}

void Transfer::watchIdleness(milliseconds timeout)
{
    const milliseconds left = m_lastTraffic + timeout - Clock::elapsed();
    const auto check = [this, timeout] {
        if (Clock::elapsed() - m_lastTraffic >= timeout)
            timeOut();
        else
            watchIdleness(timeout);
    };
    Clock::after(std::max(left, 0ms), {m_running, check});
}

void Transfer::noteTraffic()
{
    m_hasLeft = true;
    m_lastTraffic = Clock::elapsed();
}

void Transfer::receive()
{
    noteTraffic();
    // In chunks, because a compressed reply is inflated as it is read.
    for (QByteArray chunk; !(chunk = m_reply->read(ReadChunkSize)).isEmpty();) {
        if (m_received.size() + chunk.size() > m_request.maxReplySize)
            return fail({Reason::Broken, u"The reply is too large"_s});
        m_received += chunk;
    }
    if (hasGoodStatus()) {
        const QVariant total = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_request.progress(m_received.size(), total.isValid() ? total.toLongLong() : -1);
    }
}

bool Transfer::followRedirect()
{
    const QVariant location = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    const QUrl target = m_url.resolved(location.toUrl());
    const bool leavesTls = m_url.scheme() == u"https" && target.scheme() != u"https";
    if (!location.isValid() || m_redirectsLeft == 0 || !WebAddress::isHttp(target) || leavesTls)
        return false;

    --m_redirectsLeft;
    m_url = target;
    m_received.clear();
    send(std::nullopt);
    return true;
}

void Transfer::conclude()
{
    if (followRedirect())
        return;
    if (status() != 0 && !hasGoodStatus())
        return fail({Reason::Status, u"HTTP %1"_s.arg(status()), status()});
    if (m_reply->error() != QNetworkReply::NoError || status() == 0)
        return fail({m_hasLeft ? Reason::Broken : Reason::NotSent, m_reply->errorString()});

    const HttpReply reply{status(), std::move(m_received)};
    end();
    HttpConnections::giveBack(m_url, m_manager);
    m_onReply(reply);
}

void Transfer::timeOut()
{
    fail(m_hasLeft ? HttpFailure{Reason::TimedOut, u"No reply in time"_s}
                   : HttpFailure{Reason::NotSent, u"No connection in time"_s});
}

void Transfer::fail(const HttpFailure &failure)
{
    end();
    m_onFailure(failure);
}

void Transfer::end()
{
    m_running.renew();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    deleteLater();
    --transferCount;
}

} // namespace

void HttpClient::get(const HttpRequest &request, Callback<HttpReply> onReply, Callback<HttpFailure> onFailure)
{
    (new Transfer(request, std::move(onReply), std::move(onFailure)))->start(std::nullopt);
}

void HttpClient::post(const HttpRequest &request, const QByteArray &contentType, const QByteArray &body,
                      Callback<HttpReply> onReply, Callback<HttpFailure> onFailure)
{
    HttpRequest typed = request;
    typed.headers.append({"Content-Type", contentType});
    (new Transfer(typed, std::move(onReply), std::move(onFailure)))->start(body);
}

void HttpClient::postForm(const HttpRequest &request, const FormFields &fields, Callback<HttpReply> onReply,
                          Callback<HttpFailure> onFailure)
{
    // Not QUrlQuery: it leaves "+" as it is, which the server reads as a blank.
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    post(request, "application/x-www-form-urlencoded", pairs.join('&'), std::move(onReply), std::move(onFailure));
}

void HttpClient::setIdleTimeout(milliseconds timeout)
{
    currentIdleTimeout = timeout;
}

milliseconds HttpClient::idleTimeout()
{
    return currentIdleTimeout;
}

void HttpClient::clearCookies()
{
    HttpConnections::clearCookies();
}

int HttpClient::requestsInFlight()
{
    return transferCount;
}

} // namespace zebo
