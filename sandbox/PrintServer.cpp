/*
 * Plays a print server that takes bills over TCP and keeps their receipts instead of printing
 * them. Each connection gathers decoded text in a buffer, from which readFrames cuts complete
 * frames and passes their fields to serve. That hands the switchboard the work, the form of a
 * refusal and the way to send the reply. The work itself is print, which checks the request and
 * delivers the copies.
 */
#include "sandbox/PrintServer.h"

#include "sandbox/Receipt.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringDecoder>

namespace zebo::sandbox {

namespace {

// The fields of a request to print a bill.
enum Field { InterfaceCode = 0, RequestKind = 1, Parameters = 11, Copies = 13, FieldCount = 15 };

Reply frame(const QString &content)
{
    // The length counts UTF-16 units before the encoding, not bytes: "107|SUCCESS|" becomes
    // "C12:107|SUCCESS|", and a Chinese character counts as one although it takes three bytes.
    return {(u'C' + QString::number(content.size()) + u':' + content).toUtf8()};
}

} // namespace

PrintServer::PrintServer(Database &db, Switchboard &switchboard, const Options &options)
    : m_db(db)
    , m_switchboard(switchboard)
    , m_onReceipt(options.onReceipt)
{
    if (!listen(options.listenAddress, options.printPort))
        throw Error(u"Cannot listen on print port %1: %2"_s.arg(options.printPort).arg(errorString()));
    // Qualified, because the server's own member listen would hide the free function.
    zebo::listen(this, &QTcpServer::newConnection, this, &PrintServer::accept);
}

void PrintServer::accept()
{
    struct Input {
        QStringDecoder decode{QStringDecoder::Utf8};
        QString buffer;
    };
    while (QTcpSocket *socket = nextPendingConnection()) {
        zebo::listen(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Each connection has its own decoder and buffer, kept by the handler between reads. The
        // decoder remembers a character cut in two by a read and completes it with the next one.
        zebo::listen(socket, &QTcpSocket::readyRead, this, [this, socket, input = std::make_shared<Input>()] {
            input->buffer += input->decode(socket->readAll());
            readFrames(socket, input->buffer);
        });
    }
}

void PrintServer::readFrames(QTcpSocket *socket, QString &buffer)
{
    static const QRegularExpression headerPattern(u"^C(\\d{1,7}):"_s);
    while (!buffer.isEmpty() && socket->state() == QAbstractSocket::ConnectedState) {
        const QRegularExpressionMatch header =
            headerPattern.match(buffer, 0, QRegularExpression::PartialPreferCompleteMatch);
        // "C1" may still become a header, so it waits for more input. Text that can no longer
        // become one, such as "X" or a length of eight digits, ends the connection.
        if (header.hasPartialMatch())
            return;
        if (!header.hasMatch())
            return socket->disconnectFromHost();
        const qsizetype start = header.capturedEnd();
        const qsizetype length = header.captured(1).toInt();
        if (buffer.size() < start + length)
            return;
        // From "C3:abcC5:close" this takes "abc" and leaves "C5:close" for the next round, so
        // several frames in one read are served in order.
        const QString content = buffer.mid(start, length);
        buffer.remove(0, start + length);
        if (content == u"close")
            return socket->disconnectFromHost();
        serve(socket, content.split(u'|'));
    }
}

void PrintServer::serve(QTcpSocket *socket, const QStringList &fields)
{
    m_switchboard.serve({.call = {u"print"_s, amf::Value::array({fields.begin(), fields.end()})},
                         .socket = socket,
                         .work =
                             [this, fields] {
                                 // A fault thrown here skips the success frame, and its message
                                 // goes out through the refusal instead.
                                 print(fields);
                                 return frame(u"107|SUCCESS|"_s);
                             },
                         .refuse = [](const Fault &fault) { return frame(u"107|ERROR|"_s + fault.message()); },
                         .send = [socket](const Reply &reply) { socket->write(reply.body); }});
}

void PrintServer::print(const QStringList &fields)
{
    // The number of fields is tested first, because the indexed reads here and below rely on it.
    require(fields.size() == FieldCount && fields[InterfaceCode] == u"107" && fields[RequestKind] == u"2",
            u"只能打印账单"_s);
    require(!m_outOfPaper, u"打印机缺纸"_s);
    const QString accnt = QJsonDocument::fromJson(fields[Parameters].toUtf8())[u"accnt"].toString();
    const QString receipt = receiptLines(m_db, accnt).join(u'\n');
    // Text that is no number reads as 0 and gives one copy; 12 gives nine.
    for (int copy = std::clamp(fields[Copies].toInt(), 1, 9); copy > 0; --copy) {
        m_receipts.append(receipt);
        m_onReceipt(receipt);
    }
}

} // namespace zebo::sandbox
