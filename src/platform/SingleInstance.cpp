#include "platform/SingleInstance.h"

#include "base/Console.h"
#include "base/Text.h"
#include "platform/Folders.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace zebo {

namespace {

// Real time: the other side is another process.
constexpr int PatienceMs = 10'000;
constexpr int RetryMs = 50;
constexpr qint64 LongestMessage = 1 << 20;

/// Not in the storage itself, whose path may be longer than that of a socket can be.
QString socketName()
{
    const QByteArray storage = QDir(Folders::storage()).canonicalPath().toUtf8();
    const QString name =
        u"zeboformobile-"_s
        + QString::fromLatin1(QCryptographicHash::hash(storage, QCryptographicHash::Sha256).toHex().left(16));
#ifdef Q_OS_WIN
    return name;
#else
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(name);
#endif
}

void readArguments(QLocalSocket *socket, const Callback<QStringList> &invoked)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > LongestMessage)
            socket->abort();
        return;
    }
    const QJsonDocument message = QJsonDocument::fromJson(socket->readLine());
    socket->write("\n");
    socket->disconnectFromServer();
    if (message.isArray())
        invoked(message.toVariant().toStringList());
}

} // namespace

SingleInstance::SingleInstance()
    : m_lock(Folders::storage() + u"/running.lock"_s)
{
    // Age says nothing: the lock is held for the whole run, and is stale only once its process is gone.
    m_lock.setStaleLockTime(0);
}

SingleInstance::Outcome SingleInstance::claimOrHandOver(const QStringList &arguments)
{
    QDir().mkpath(Folders::storage());
    const QDeadlineTimer deadline(PatienceMs);
    // The holder may not listen yet, or may be just ending: so try both again and again.
    for (int wait = 0; !deadline.hasExpired(); wait = RetryMs) {
        if (m_lock.tryLock(wait))
            return First;
        if (m_lock.error() != QLockFile::LockFailedError)
            throw Error(u"无法写入文件夹 "_s + Folders::storage());

        QLocalSocket socket;
        socket.connectToServer(socketName());
        if (!socket.waitForConnected(RetryMs))
            continue;
        socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
        if (socket.waitForReadyRead(PatienceMs))
            return HandedOver;
    }
    throw Error(u"程序已在运行, 但没有响应"_s);
}

void SingleInstance::listenForLaterStarts(QObject *owner, Callback<QStringList> invoked)
{
    Q_ASSERT(m_lock.isLocked());
    auto *server = new QLocalServer(owner);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    listen(server, &QLocalServer::newConnection, server, [server, invoked = std::move(invoked)] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            listen(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            listen(socket, &QLocalSocket::readyRead, socket, [socket, invoked] { readArguments(socket, invoked); });
        }
    });
    const QString name = socketName();
    QLocalServer::removeServer(name);
    if (!server->listen(name))
        consoleLine(u"Links of later starts will not arrive: "_s + server->errorString());
}

} // namespace zebo
