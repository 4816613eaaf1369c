#include "platform/HttpConnections.h"

#include "base/Clock.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>

namespace zebo {

namespace {

/// Below the five seconds after which the least patient web servers close a connection.
constexpr milliseconds MaxIdleTime = 3s;

struct Idle {
    QUrl origin;
    QDateTime since; // Not the steady count, which stands still while the device sleeps.
    QNetworkAccessManager *manager;
};

std::vector<Idle> idleConnections;

QUrl originOf(const QUrl &url)
{
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

void closeStaleConnections()
{
    const QDateTime now = Clock::now();
    std::erase_if(idleConnections, [&](const Idle &idle) {
        const bool isStale = std::abs(idle.since.msecsTo(now)) > MaxIdleTime.count();
        if (isStale)
            idle.manager->deleteLater();
        return isStale;
    });
}

QNetworkAccessManager *newManager(QObject *parent)
{
    static auto *const cookies = new QNetworkCookieJar;
    auto *manager = new QNetworkAccessManager(parent);
    manager->setCookieJar(cookies);
    cookies->setParent(HttpConnections::owner()); // The manager has just made it its own.
    return manager;
}

} // namespace

QObject *HttpConnections::owner()
{
    static QObject *const object = [] {
        qAddPostRoutine([] { delete owner(); });
        return new QObject;
    }();
    return object;
}

QNetworkAccessManager *HttpConnections::take(const QUrl &url, QObject *parent)
{
    closeStaleConnections();
    const auto idle = std::ranges::find(idleConnections, originOf(url), &Idle::origin);
    if (idle == idleConnections.end())
        return newManager(parent);

    QNetworkAccessManager *manager = idle->manager;
    idleConnections.erase(idle);
    manager->setParent(parent);
    return manager;
}

void HttpConnections::giveBack(const QUrl &url, QNetworkAccessManager *manager)
{
    manager->setParent(owner());
    idleConnections.insert(idleConnections.begin(), {originOf(url), Clock::now(), manager});
}

} // namespace zebo
