#include "platform/Device.h"

#include "base/Text.h"

#include <QFile>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QUuid>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace zebo {

namespace {

#if QT_CONFIG(process)
constexpr bool CanStartProcesses = true;
#else
constexpr bool CanStartProcesses = false;
#endif

bool isDebuggerAttached()
{
#ifdef Q_OS_WIN
    return IsDebuggerPresent();
#else
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = status.readAll();
    return fields.contains("\nTracerPid:") && !fields.contains("\nTracerPid:\t0\n");
#endif
}

QList<NetworkInterface> systemInterfaces()
{
    QList<NetworkInterface> interfaces;
    for (const QNetworkInterface &system : QNetworkInterface::allInterfaces()) {
        NetworkInterface &entry = interfaces.emplace_back();
        // The loopback reports an address of zeros, which is the same on every machine.
        if (!system.flags().testFlag(QNetworkInterface::IsLoopBack))
            entry.hardwareAddress = system.hardwareAddress();
        for (const QNetworkAddressEntry &address : system.addressEntries())
            entry.addresses.append(address.ip().toString().section(u'%', 0, 0));
    }
    return interfaces;
}

Device detect()
{
    const QString system = QSysInfo::productType();
    return {
        .osName = system,
        .isMobile = system == u"android" || system == u"ios",
        .isDebugger = isDebuggerAttached(),
        .canStartProcesses = CanStartProcesses,
        .networkInterfaces = systemInterfaces,
    };
}

} // namespace

Device &Device::current()
{
    static Device device = detect();
    return device;
}

QString createUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace zebo
