#include "platform/HttpConnections.h"

#include "base/Clock.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPointer>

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
/// Those lent for a request, until they come back.
std::vector<QPointer<QNetworkAccessManager>> lentConnections;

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
    QNetworkAccessManager *manager = nullptr;
    if (idle == idleConnections.end()) {
        manager = newManager(parent);
    } else {
        manager = idle->manager;
        idleConnections.erase(idle);
        manager->setParent(parent);
    }
    // Those of failed requests ended with them, and come back no more.
    std::erase(lentConnections, nullptr);
    lentConnections.emplace_back(manager);
    return manager;
}

void HttpConnections::clearCookies()
{
    cookieJar()->clear();
    // A reply to a request sent before must not bring the forgotten session back: its cookies go into a jar of
    // its own, which the manager takes with it when it ends.
    for (QNetworkAccessManager *manager : std::exchange(lentConnections, {})) {
        if (manager)
            manager->setCookieJar(new QNetworkCookieJar);
    }
}

void HttpConnections::giveBack(const QUrl &url, QNetworkAccessManager *manager)
{
    std::erase(lentConnections, manager);
    if (manager->cookieJar() != cookieJar()) {
        manager->deleteLater();
        return;
    }
    manager->setParent(owner());
    idleConnections.insert(idleConnections.begin(), {originOf(url), Clock::now(), manager});
}

} // namespace zebo
