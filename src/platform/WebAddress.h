#pragma once

#include <QUrl>

/// What everyone who builds or follows an address on the web needs.
namespace zebo::WebAddress {

/// An http or https address with a host, in any letter case; so never a local file or a program.
inline bool isHttp(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

/// A base address, ready for a relative path to be appended.
inline QString withClosingSlash(const QString &address)
{
    return address.endsWith(u'/') ? address : address + u'/';
}

} // namespace zebo::WebAddress
