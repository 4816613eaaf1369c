/*
 * Serves HTTP on a loopback port by gathering the bytes of each connection and cutting whole
 * requests off their front. A request that is a ping is answered at once and kept in `pings`; the
 * others join `requests`, where the handler or `next` picks them up. Sockets, handler and test
 * share one event loop, so nothing arrives unless that loop runs, as `next` makes it do through
 * `waitUntil`. An exchange carries a guarded pointer to its socket, so it can be answered long
 * after it was read.
 */
#include "support/HttpServer.h"

#include "amf/ByteStream.h"
#include "amf/Packet.h"
#include "platform/HttpClient.h"
#include "support/Environment.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

namespace zebo::test {

namespace {

const HttpHeaders AmfHeaders{{"Content-Type", remoting::ContentType}};

QByteArray pemOf(HttpServer::Security security)
{
    return dataFile(security == HttpServer::TrustedTls ? u"tls/trusted.pem"_s : u"tls/untrusted.pem"_s);
}

/// Takes one request off the front of the bytes, once it is complete.
std::optional<HttpExchange> takeRequest(QByteArray &bytes)
{
    const QByteArrayView emptyLine = "\r\n\r\n";
    // Until the empty line has come, the bytes stay as they are, so the caller can append more and
    // try again.
    const qsizetype headSize = bytes.indexOf(emptyLine);
    if (headSize < 0)
        return {};

    // Splitting at the line feed leaves a carriage return on the lines; `trimmed` takes it off the
    // header values, and on the request line it sticks to the third word, which is not used.
    QByteArrayList lines = bytes.first(headSize).split('\n');
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    HttpExchange exchange{requestLine.value(0), requestLine.value(1)};
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        exchange.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    const qsizetype bodyStart = headSize + emptyLine.size();
    // A missing length reads as 0, which completes a request without a body at its empty line.
    // With a head of 40 bytes and a length of 10, 40 + 4 + 10 = 54 bytes must be there.
    const qsizetype bodySize = exchange.headers.value("content-length").toLongLong();
    if (bytes.size() < bodyStart + bodySize)
        return {};
    exchange.body = bytes.mid(bodyStart, bodySize);
    // What follows may be the start of the next request on the same connection, so it stays.
    bytes.remove(0, bodyStart + bodySize);
    return exchange;
}

} // namespace

void HttpExchange::reply(const QByteArray &content, int status, const HttpHeaders &extraHeaders) const
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\n";
    for (const auto &[name, value] : extraHeaders)
        head += name + ": " + value + "\r\n";
    write(head + "Content-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content);
}

void HttpExchange::write(const QByteArray &bytes) const
{
    // The pointer is null once the socket is deleted; a late answer to a client that has left then
    // does nothing.
    if (socket && socket->state() == QAbstractSocket::ConnectedState) {
        socket->write(bytes);
        socket->flush();
    }
}

void HttpExchange::drop() const
{
    if (socket)
        socket->disconnectFromHost();
}

remoting::Request HttpExchange::call() const
{
    return remoting::readRequest(body);
}

bool HttpExchange::isPing() const
{
    try {
        // The type is compared first, so other bodies are not decoded. A body that cannot be
        // decoded counts as an ordinary request.
        return headers.value("content-type") == remoting::ContentType && call().isPing;
    } catch (const amf::DecodeError &) {
        return false;
    }
}

void HttpExchange::replyResult(const amf::Value &result) const
{
    reply(remoting::writeResult(call(), result), 200, AmfHeaders);
}

void HttpExchange::replyFault(const ErrorMessage &fault) const
{
    reply(remoting::writeFault(call(), fault), 200, AmfHeaders);
}

void HttpExchange::replyCapture(const QString &fileName) const
{
    // Patched in place, so that everything else reaches the client exactly as the broker wrote it.
    QByteArray bytes = dataFile(u"wire/"_s + fileName);
    const amf::Packet::Body captured = amf::readPacket(bytes).bodies.at(0);
    const remoting::Request request = call();
    // A name on the wire follows its length in two bytes. The upper byte is fixed at 0 and the
    // lower counts characters, so this holds for ASCII names of up to 255.
    const auto withLength = [](const QString &name) { return '\0' + (char(name.size()) + name.toUtf8()); };
    // Keeps the outcome and changes the address: a captured "/1/onResult" becomes "/12/onResult"
    // for a request whose response is "/12", and its length goes from 11 to 12.
    const QString outcome = captured.target.mid(captured.target.lastIndexOf(u'/'));
    bytes.replace(withLength(captured.target), withLength(request.response + outcome));
    // No length is rewritten here, so both ids must have the same number of bytes.
    bytes.replace(captured.value[u"correlationId"].toText().orEmpty().toUtf8(), request.message.messageId.toUtf8());
    reply(bytes, 200, AmfHeaders);
}

HttpServer::HttpServer(Security security)
    : m_security(security)
{
    // Without a port given, the system picks a free one, so tests that run side by side do not
    // collide.
    if (!QTcpServer::listen(QHostAddress::LocalHost))
        throw Error(errorString());
    if (security == TrustedTls) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // Replaces the authorities for the whole process, so this must come before the client
        // makes its connections.
        configuration.setCaCertificates({QSslCertificate(pemOf(security))});
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
}

QString HttpServer::url(const QString &path) const
{
    return (m_security == Plain ? u"http://127.0.0.1:%1"_s : u"https://127.0.0.1:%1"_s).arg(serverPort()) + path;
}

QString HttpServer::refusingUrl()
{
    // A port that was free a moment ago could go to a test running beside this one; this one is never handed out.
    return u"http://127.0.0.1:1"_s;
}

QString HttpServer::clientIdOf(int nth)
{
    return u"CLIENT-%1"_s.arg(nth);
}

const HttpExchange &HttpServer::next()
{
    if (!waitUntil([this] { return requests.size() > m_takenCount; }))
        throw Error(u"No request came"_s);
    // The reference survives later arrivals, because appending to a deque does not move its
    // elements.
    return requests[m_takenCount++];
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = m_security == Plain ? new QTcpSocket(this) : new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    if (auto *secure = qobject_cast<QSslSocket *>(socket)) {
        secure->setLocalCertificate(QSslCertificate(pemOf(m_security)));
        secure->setPrivateKey(QSslKey(pemOf(m_security), QSsl::Ec));
        secure->setPeerVerifyMode(QSslSocket::VerifyNone);
        secure->startServerEncryption();
    }

    // The callback owns the number and the unfinished bytes of its connection, so a request may
    // arrive in pieces without mixing with another's.
    const auto read = [this, socket, connection = ++m_connectionCount, pending = QByteArray()]() mutable {
        pending += socket->readAll();
        while (auto exchange = takeRequest(pending)) {
            exchange->connection = connection;
            exchange->socket = socket;
            if (answersPings && exchange->isPing()) {
                // Stored before it is answered, so that the size already counts it and the first
                // ping gets "CLIENT-1".
                const HttpExchange &ping = pings.emplace_back(*exchange);
                const remoting::ReplyHeaders identity{.clientId = clientIdOf(int(pings.size()))};
                ping.reply(remoting::writeResult(ping.call(), {}, identity), 200, AmfHeaders);
                continue;
            }
            requests.push_back(*exchange);
            if (handler)
                handler(requests.back());
        }
    };
    zebo::listen(socket, &QTcpSocket::readyRead, socket, read);
    zebo::listen(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

bool waitForQuietNetwork()
{
    return waitUntil([] { return HttpClient::requestsInFlight() == 0; });
}

} // namespace zebo::test
