#include "platform/Browser.h"

#include "base/Console.h"
#include "base/Text.h"
#include "platform/WebAddress.h"

#include <QDesktopServices>

namespace zebo::Browser {

namespace {

std::function<void(const QUrl &)> otherOpener;

} // namespace

void open(const QString &link)
{
    const QUrl url(link.trimmed());
    if (!WebAddress::isHttp(url))
        consoleLine(u"Not a web page, so not opened: "_s + link);
    else if (otherOpener)
        otherOpener(url);
    else if (!QDesktopServices::openUrl(url))
        consoleLine(u"No browser opened "_s + link);
}

void setOpener(std::function<void(const QUrl &page)> opener)
{
    otherOpener = std::move(opener);
}

} // namespace zebo::Browser
