/*
 * Answers the hotel's HTTP requests: the remoting endpoint, the login form and two plain pages. A
 * request is checked for its context, given a session and routed to an exchange, which describes
 * the work without doing it. The handler then adds the socket and the means to send, and passes
 * the exchange to the switchboard, which may run the work, refuse or answer later. For that reason
 * the functions in an exchange own copies of what they need from the request. Paths that lead
 * nowhere end as 404.
 */
#include "sandbox/WebServer.h"

#include "amf/ByteStream.h"
#include "platform/RemotingProtocol.h"
#include "sandbox/Broker.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace zebo::sandbox {

using amf::Value;
using StatusCode = QHttpServerResponder::StatusCode;

namespace {

const QString RemotingPage = u"messagebroker/amf"_s;
const QString SessionParameter = u";jsessionid="_s;

/// The cookie counts before the path's parameter, which is for clients that keep no cookies.
QString claimedSession(const QHttpServerRequest &request)
{
    static const QRegularExpression cookie(u"JSESSIONID=(\\w+)"_s);
    const QRegularExpressionMatch match = cookie.match(QString::fromLatin1(request.value("Cookie")));
    // The path "/pos/messagebroker/amf;jsessionid=ab12" yields "ab12". Without cookie or parameter
    // the result is empty, and a new session begins.
    return match.hasMatch() ? match.captured(1) : request.url().path().section(SessionParameter, 1);
}

Value formOf(const QHttpServerRequest &request)
{
    amf::Members fields;
    // In a form a plus sign means a space, and it must be replaced before the percent codes are
    // decoded: "a+b%2Bc" becomes "a b+c", keeping the real plus.
    const QUrlQuery form(QString::fromUtf8(request.body()).replace(u'+', u' '));
    for (const auto &[name, value] : form.queryItems(QUrl::FullyDecoded))
        fields.emplace_back(name, value);
    return Value::object(fields);
}

Reply errorPage(const Fault &fault)
{
    return {fault.message().toUtf8(), int(StatusCode::InternalServerError)};
}

Exchange fixedPage(const QString &operation, const Reply &reply)
{
    // Sets no answer function, so arming a result for such a page produces a server fault.
    return {.call = {operation}, .work = [reply] { return reply; }, .refuse = errorPage};
}

Exchange testPage(const QHttpServerRequest &request)
{
    // A missing or unreadable size counts as 0 and becomes 1; 5000 becomes 1000.
    const int kilobytes = std::clamp(request.query().queryItemValue(u"size"_s).toInt(), 1, 1000);
    return fixedPage(u"TestServlet"_s, {QByteArray(qsizetype(kilobytes) * 1024, 'x')});
}

} // namespace

WebServer::WebServer(Database &db, Sessions &sessions, Switchboard &switchboard, const Options &options)
    : m_db(db)
    , m_sessions(sessions)
    , m_switchboard(switchboard)
    , m_context(options.context)
    , m_loginOnClient(options.loginOnClient)
    , m_port(listen(options.listenAddress, options.port))
{
    // Port 0 is the sign that listening failed, even where the options asked for 0 to get a free
    // port.
    if (m_port == 0)
        throw Error(u"Cannot listen on port %1 of %2"_s.arg(options.port).arg(options.listenAddress.toString()));
    // Until told otherwise, the version check names the handheld's own version and an empty link.
    announceVersion(QStringLiteral(HANDHELD_VERSION), {});
}

void WebServer::announceVersion(const QString &version, const QString &link)
{
    m_versionPage = QJsonDocument(QJsonObject{{u"version"_s, version}, {u"navigateurl"_s, link}}).toJson();
}

bool WebServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // The session parameter is cut off first, or the page would match no route.
    // "/pos1/messagebroker/amf;jsessionid=ab12" gives the context "pos1" and the page
    // "messagebroker/amf".
    const QString path = request.url().path().section(u';', 0, 0);
    const QString context = path.section(u'/', 0, 0, QString::SectionSkipEmpty);
    const QString page = path.section(u'/', 1, -1, QString::SectionSkipEmpty);
    if (context != m_context && context != m_context + u'1')
        return false;

    // The exchange clears the switch as it reads it, so one request alone is affected. Its empty
    // id is unknown to the sessions, which then start a new one. A request for another context has
    // already left and does not use the switch up.
    const QString sessionId =
        m_sessions.resume(std::exchange(m_startsNewSession, false) ? QString() : claimedSession(request));
    std::optional<Exchange> exchange = route(page, request, sessionId);
    if (!exchange)
        return false;

    const QByteArray type = page == RemotingPage ? remoting::ContentType : "text/plain; charset=utf-8";
    // The path ties the cookie to the context asked for, so a client does not send the cookie of
    // "pos" to "pos1".
    const QByteArray cookie = u"JSESSIONID=%1; Path=/%2; HttpOnly"_s.arg(sessionId, context).toLatin1();
    // Shared, because a responder can only be moved while a std::function must be copyable. The
    // copy in the send function also keeps it alive for an answer that is held.
    const auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    exchange->call.context = context;
    exchange->socket = socket;
    exchange->send = [=](const Reply &reply) {
        responder->write(reply.body, {{"Content-Type", type}, {"Set-Cookie", cookie}}, StatusCode(reply.status));
    };
    m_switchboard.serve(*exchange);
    // The request counts as handled even when its answer is still held or will never come.
    return true;
}

void WebServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(StatusCode::NotFound);
}

std::optional<Exchange> WebServer::route(const QString &page, const QHttpServerRequest &request,
                                         const QString &sessionId)
{
    if (page == u"TestServlet")
        return testPage(request);
    if (page == u"supported/app/version")
        return fixedPage(u"version"_s, {m_versionPage});
    if (page == u"loginCenter")
        return loginCenter(request);
    if (page != RemotingPage)
        return std::nullopt;
    // Only the decoding of the body is caught here; the work runs later, inside the switchboard. A
    // body that cannot be read has no operation name, so it is recorded under the page's path and
    // answered with status 400.
    try {
        return remoteCall(request, sessionId);
    } catch (const amf::DecodeError &error) {
        return fixedPage(page, {error.message().toUtf8(), int(StatusCode::BadRequest)});
    }
}

Exchange WebServer::loginCenter(const QHttpServerRequest &request)
{
    const Value form = formOf(request);
    const auto refuse = [](const Fault &fault) {
        // A business refusal is an ordinary page of status 200 with its fields in the text, such
        // as "faultCode=510;faultString=x;faultDetail=x". Other faults become an error page. Both
        // values go in at once, so a "%1" within the message stays as it is.
        const QString fields = u"faultCode=%1;faultString=%2;faultDetail=%2"_s.arg(fault.code, fault.message());
        return fault.isBusiness ? Reply{fields.toUtf8()} : errorPage(fault);
    };
    return {.call = {u"loginCenter"_s, Value::array({form})},
            .work = [this, form] { return Reply{issueToken(m_db, form).toLatin1()}; },
            .refuse = refuse};
}

Exchange WebServer::remoteCall(const QHttpServerRequest &request, const QString &sessionId)
{
    const remoting::Request call = remoting::readRequest(request.body());
    const RemotingMessage &message = call.message;
    remoting::ReplyHeaders headers;
    // Tells the client to put the session into its address, unless the address already ends in
    // this id. An address with the id of a session that no longer exists is therefore given the
    // new one.
    if (!request.url().path().endsWith(sessionId))
        headers.appendToGatewayUrl = SessionParameter + sessionId;
    if (call.isPing)
        return ping(call, sessionId, headers);

    const QString clientId = Value::object(message.headers)[remoting::ClientIdHeader].toText().orEmpty();
    // The login is looked up within the work, so that a duplicate-session fault becomes a reply
    // like any other. A login made by an unknown client lands in the local session and ends with
    // this call.
    const auto work = [=, this] {
        Session newClient;
        Session &login = m_sessions.loginOf(sessionId, clientId, m_loginOnClient, newClient);
        return Reply{remoting::writeResult(call, invoke(m_db, login, call.message), headers)};
    };
    const auto refuse = [=](const Fault &fault) {
        return Reply{remoting::writeFault(call, errorMessageOf(fault), headers)};
    };
    const auto answer = [=](const Value &result) { return Reply{remoting::writeResult(call, result, headers)}; };
    return {
        .call = {message.operation, Value::array(message.body), Value::object(message.headers), message.destination},
        .work = work,
        .refuse = refuse,
        .answer = answer};
}

Exchange WebServer::ping(const remoting::Request &call, const QString &sessionId, remoting::ReplyHeaders headers)
{
    // The identity is made only when the work runs, so a ping that is refused leaves no client
    // behind. It goes into a copy of the headers, and a refusal is written without it.
    const auto work = [=, this] {
        remoting::ReplyHeaders withIdentity = headers;
        withIdentity.clientId = m_sessions.addClient(sessionId);
        return Reply{remoting::writeResult(call, {}, withIdentity)};
    };
    const auto refuse = [=](const Fault &fault) {
        return Reply{remoting::writeFault(call, errorMessageOf(fault), headers)};
    };
    return {.call = {PingCall, Value::array({}), Value::object(call.message.headers)}, .work = work, .refuse = refuse};
}

} // namespace zebo::sandbox
