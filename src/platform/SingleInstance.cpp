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
#include <QThread>

#ifdef Q_OS_WIN
#include <QLockFile>
#else
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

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

enum class Claim { Taken, Held, Failed };

} // namespace

#ifdef Q_OS_WIN
/// Qt's lock file, which tells a holder that is gone from one that runs.
class SingleInstance::Lock {
public:
    explicit Lock(const QString &path)
        : m_file(path)
    {
        // Age says nothing: the lock is held for the whole run, and is stale only once its process is gone.
        m_file.setStaleLockTime(0);
    }

    Claim tryTake()
    {
        if (m_file.tryLock(0))
            return Claim::Taken;
        return m_file.error() == QLockFile::LockFailedError ? Claim::Held : Claim::Failed;
    }

    bool isTaken() const { return m_file.isLocked(); }

private:
    QLockFile m_file;
};
#else
/// An advisory lock on a file. The system lets go of it with its process however that ends, so it is never stale,
/// and taking it writes nothing.
class SingleInstance::Lock {
public:
    explicit Lock(const QString &path)
        : m_path(QFile::encodeName(path))
    {
    }
    ~Lock()
    {
        if (m_file >= 0)
            ::close(m_file);
    }
    Q_DISABLE_COPY_MOVE(Lock)

    Claim tryTake()
    {
        if (m_taken)
            return Claim::Taken;
        if (m_file < 0)
            m_file = ::open(m_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_file < 0)
            return Claim::Failed;
        if (::flock(m_file, LOCK_EX | LOCK_NB) == 0) {
            m_taken = true;
            return Claim::Taken;
        }
        return errno == EWOULDBLOCK ? Claim::Held : Claim::Failed;
    }

    bool isTaken() const { return m_taken; }

private:
    QByteArray m_path;
    int m_file = -1;
    bool m_taken = false;
};
#endif

SingleInstance::SingleInstance()
    : m_lock(std::make_unique<Lock>(Folders::storage() + u"/running.lock"_s))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::claimOrHandOver(const QStringList &arguments)
{
    QDir().mkpath(Folders::storage());
    const QDeadlineTimer deadline(PatienceMs);
    // The holder may not listen yet, or may be just ending: so try both again and again.
    for (bool again = false; !deadline.hasExpired(); again = true) {
        if (again)
            QThread::msleep(RetryMs);
        const Claim claim = m_lock->tryTake();
        if (claim == Claim::Taken)
            return First;
        if (claim == Claim::Failed)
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
    Q_ASSERT(m_lock->isTaken());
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
