// The addresses, the connections and the send queue. The commands are composed in IntSocketSenders.cpp.

#include "workflow/printing/IntSocketUtil.h"

#include "base/Clock.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/printing/IntSocket.h"
#include "workflow/printing/PrintWarning.h"

#include <QCoreApplication>
#include <QQueue>

namespace zebo {

// One socket per address, keyed as `addressOf` writes it. The sockets belong to the application;
// an entry reads as null once its socket is deleted.
QHash<QString, QPointer<IntSocket>> IntSocketUtil::intMap;

namespace {

constexpr milliseconds PauseBetweenCommands = 100ms;
/// Silence must not pass for a printed bill. The other servers may wait for a card, for as long as that takes.
constexpr milliseconds PrintReplyTimeout = 30s;
constexpr quint16 DefaultPort = 20189;
/// As a setting it selects the configuration's host; where there is none it stays, and names no server.
const QString ConfiguredHost = u"config"_s;

struct Command {
    QString code;
    QString message;
};

// `isSending` stays true through the pauses and while a connection is being made, so a single
// chain of steps empties the queue. There is no lock: all calls must come from one thread.
QQueue<Command> queue;
bool isSending = false;
QHash<QString, Callback<QString>> replyHandlers;

QString hostTextOf(const QString &code)
{
    struct Server {
        const QString &code;
        const QString &settingsKey;
        const QString &configuredHost;
    };
    using Util = IntSocketUtil;
    const Server servers[] = {
        {Util::SCAN, Util::SYS_CARD_SERVER, LoadConfig::cardserver},
        {Util::HJZX, Util::SYS_CRS_HJZX, LoadConfig::hujiaozhongxinserver},
        {Util::DZFP, Util::SYS_DZFP, LoadConfig::pos303},
        {Util::PRINT, Util::SYS_PRINT_SERVER, LoadConfig::printserver},
        {Util::DOORCARD, Util::SYS_DOOR_SERVER, LoadConfig::doorcardserver},
        {Util::MEMCARD, Util::SYS_MEMBERCARD_SERVER, LoadConfig::memcardserver},
        {Util::POLICE, Util::SYS_PS_SERVER, ConfiguredHost},
        {Util::FUZHU, Util::SYS_FUZHU, LoadConfig::fuzhuserver},
        {Util::POS303, Util::SYS_POS303, LoadConfig::pos303},
    };
    for (const Server &server : servers) {
        if (server.code == code) {
            const QString setting = Util::getUrlFromLocalDB(server.settingsKey);
            return setting == ConfiguredHost ? server.configuredHost : setting;
        }
    }
    // An unknown code ends here, and `hostAndPortOf` then rejects the address.
    return ConfiguredHost;
}

QString addressOf(const QString &code)
{
    // The setting may carry a port: "host" gives "host:107", and "host:9100" gives
    // "host:9100:107".
    return hostTextOf(code) + u':' + code;
}

std::pair<QString, quint16> hostAndPortOf(const QString &address)
{
    const QStringList parts = address.split(u':');
    // Three parts mean that the setting names a port; with two, the default applies. `toUShort`
    // gives 0 for what is no port, such as "abc" or "70000", and 0 is rejected below.
    const quint16 port = parts.size() == 3 ? parts[1].toUShort() : DefaultPort;
    if (port == 0 || parts[0] == ConfiguredHost)
        throw Error(u"接口服务地址无效: "_s + address);
    return {parts[0], port};
}

IntSocket *connectedSocketAt(const QString &address)
{
    // A socket that is still connecting, or has lost its server, counts as none.
    IntSocket *socket = IntSocketUtil::intMap.value(address);
    return socket && socket->isConnected() ? socket : nullptr;
}

QString failureText(const QString &code, const QString &address, IntSocket::Failure failure)
{
    switch (failure) {
    case IntSocket::Failure::Security:
        return u"访问%1服务时发生安全错误"_s.arg(address);
    case IntSocket::Failure::Unanswered:
        // A second print of a bill that did come out is a second receipt: the waiter looks before printing again.
        if (code == IntSocketUtil::PRINT)
            return u"打印服务未应答,账单可能已经打印,请先查看打印机再重打"_s;
        [[fallthrough]];
    case IntSocket::Failure::Io:
        break;
    }
    return u"请检查%1服务是否开启"_s.arg(address);
}

void announceFailure(const QString &code, const QString &address, IntSocket::Failure failure)
{
    IntSocketUtil::dispatcher.dispatchEvent({IntServerEvent::ERROR + code, failureText(code, address, failure)});
}

void workStep();

void continueAfterPause()
{
    Clock::after(PauseBetweenCommands, &workStep);
}

/// The queue waits until the connection is made or has failed. What befalls the connection later no longer moves it.
void connectAndWrite(const QString &address, const Command &command)
{
    // Throws before anything is created, so a bad address leaves `intMap` and its sockets as they
    // were.
    const auto [host, port] = hostAndPortOf(address);
    auto *socket = new IntSocket(command.code, QCoreApplication::instance());
    if (command.code == IntSocketUtil::PRINT)
        socket->replyTimeout = PrintReplyTimeout;
    if (const QPointer<IntSocket> replaced = std::exchange(IntSocketUtil::intMap[address], socket)) {
        replaced->abort();
        replaced->deleteLater();
    }

    const auto onConnectFailure = listen(socket, &IntSocket::failed, socket, &continueAfterPause);
    listen(socket, &IntSocket::connected, socket, [socket, command, onConnectFailure] {
        // Must come before the write, which may itself fail and emit `failed`: with this listener
        // still in place the queue would be continued twice, and two chains would run side by
        // side.
        QObject::disconnect(onConnectFailure);
        continueAfterPause();
        socket->writeCommand(command.message);
    });
    // Stays for the socket's whole life, so a connection lost later with a reply due is still
    // reported.
    listen(socket, &IntSocket::failed, socket, std::bind_front(announceFailure, command.code, address));
    // The handler is looked up when the reply arrives, not when the command is sent.
    listen(socket, &IntSocket::replyReceived, socket,
           [code = command.code](const QString &message) { replyHandlers.value(code)(message); });
    socket->connectToServer(host, port);
}

void workStep()
{
    isSending = !queue.isEmpty();
    if (!isSending)
        return;

    // Taken off before the attempt: a command that fails is reported, not retried.
    const Command command = queue.dequeue();
    try {
        const QString address = addressOf(command.code);
        // A new connection continues the queue through its own listeners, hence the `return`.
        // Falling through would start the next command while this one is still connecting.
        if (IntSocket *socket = connectedSocketAt(address))
            socket->writeCommand(command.message);
        else
            return connectAndWrite(address, command);
    } catch (const Error &error) {
        PrintWarning::show(error.message());
    }
    continueAfterPause();
}

} // namespace

void IntSocketUtil::sendCmd(const QString &handler, const QString &msg)
{
    // When idle, the command is taken up within this call. Of three sent in a row, the other two
    // wait their turn, with a pause of 100 ms before each.
    queue.enqueue({handler, msg});
    if (!isSending)
        workStep();
}

void IntSocketUtil::registerHandler(const QString &handler, Callback<QString> func)
{
    // While the server is connected, the first handler stays and the new one is dropped. Without a
    // connection the new one takes its place.
    if (replyHandlers.contains(handler)) {
        if (getIntSocket(handler))
            return;
        remove(handler);
    }
    replyHandlers[handler] = std::move(func);
}

void IntSocketUtil::remove(const QString &handler)
{
    const QString address = addressOf(handler);
    if (IntSocket *socket = connectedSocketAt(address)) {
        // Taken out of the map first, so the next command opens a new connection. The old socket
        // lives on until it disconnects, and is then deleted.
        intMap.remove(address);
        listen(socket, &IntSocket::disconnected, socket, &QObject::deleteLater);
        socket->writeClose();
    }
    replyHandlers.remove(handler);
}

IntSocket *IntSocketUtil::getIntSocket(const QString &handler)
{
    // Null without a live connection. The application owns the socket, so callers must not delete
    // it.
    return connectedSocketAt(addressOf(handler));
}

} // namespace zebo
