#include "platform/HttpConnections.h"

#include "base/Clock.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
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

/// The jar's own way of emptying it is protected.
class CookieJar final : public QNetworkCookieJar {
public:
    void clear() { setAllCookies({}); }
};

CookieJar *cookieJar()
{
    static auto *const cookies = [] {
        auto *jar = new CookieJar;
        jar->setParent(HttpConnections::owner());
        return jar;
    }();
    return cookies;
}

QNetworkAccessManager *newManager(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    manager->setCookieJar(cookieJar());
    cookieJar()->setParent(HttpConnections::owner()); // The manager has just made it its own.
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

void HttpConnections::clearCookies()
{
    cookieJar()->clear();
}

void HttpConnections::giveBack(const QUrl &url, QNetworkAccessManager *manager)
{
    manager->setParent(owner());
    idleConnections.insert(idleConnections.begin(), {originOf(url), Clock::now(), manager});
}

} // namespace zebo
