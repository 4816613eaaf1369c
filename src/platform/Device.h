#pragma once

#include <QList>
#include <QStringList>

#include <functional>

namespace zebo {

struct NetworkInterface {
    QString hardwareAddress; ///< Empty for an interface without one, such as the loopback.
    QStringList addresses;
};

/// What the platform reports of the machine that runs the program.
struct Device {
    QString osName;
    bool isMobile = false;   ///< A phone or a tablet.
    bool isDebugger = false; ///< The program runs under a debugger.
    bool canStartProcesses = false;
    std::function<QList<NetworkInterface>()> networkInterfaces; ///< As they are now, in the system's order.

    /// This machine. A test changes it to stand on another.
    static Device &current();
};

/// A new id of 36 characters: upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
QString createUid();

} // namespace zebo
