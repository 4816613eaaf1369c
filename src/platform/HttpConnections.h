#pragma once

#include <QUrl>

class QNetworkAccessManager;
class QObject;

/// Lends `HttpClient` one access manager, and so one connection, for each request. All share one cookie jar.
///
/// A connection that has lain idle may have died unnoticed, with the access point or during the device's sleep, and a
/// call sent into it would be in doubt although it never arrived. So only one that has just been used is used again;
/// and no request waits in a queue behind slow ones. Neither can be had from a single manager.
namespace zebo::HttpConnections {

/// The parent of whatever holds a manager. It ends just before the application object: after that, the managers'
/// threads get no more events and could not close their connections.
QObject *owner();

/// A manager for a request to that address, which now belongs to the parent.
QNetworkAccessManager *take(const QUrl &url, QObject *parent);

/// Takes back a manager whose request to that address has been answered completely.
void giveBack(const QUrl &url, QNetworkAccessManager *manager);

/// Empties the one cookie jar. The answers to requests under way keep their cookies to themselves, and their
/// managers are not lent again.
void clearCookies();

} // namespace zebo::HttpConnections
