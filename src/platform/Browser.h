#pragma once

#include <QUrl>

#include <functional>

/// The system's browser.
namespace zebo::Browser {

/// Opens a web page. Links come from the network, and the system would open a local file or start a program just as
/// readily: so anything but an http or https address with a host only leaves a console line.
void open(const QString &link);

/// Sends the pages somewhere else; none brings the system's browser back.
void setOpener(std::function<void(const QUrl &page)> opener);

} // namespace zebo::Browser
