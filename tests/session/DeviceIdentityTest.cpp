/*
 * Checks what the client tells about the device it runs on: a stored identifier, its network
 * addresses, the computer name and the address seen from outside. The tests swap parts of
 * Device::current() or files in the test's folders before they ask. Identifier and interfaces are
 * answered at once, whereas the computer name and the outside address come from a process and a
 * web service and are waited for.
 */
#include "platform/AppDescriptor.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "session/MachineManager.h"
#include "session/UUIDUtil.h"
#include "support/HttpServer.h"
#include "support/Test.h"

#include <QDir>

namespace zebo::test {
namespace {

// Puts a shell script in place of a system command. The owner needs both permissions, as the shell
// has to read the file that is executed.
void installScript(const QString &path, const QByteArray &script)
{
    Files::write(path, "#!/bin/sh\n" + script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
}

TEST(DeviceIdentity, TheIdentifierLivesAsLongAsTheStorage)
{
    const QString first = UUIDUtil::getUUID();
    EXPECT_THAT(first.toStdString(), testing::MatchesRegex("IOS-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_EQ(UUIDUtil::getUUID(), first);

    // Without its storage the device counts as a new one: the old identifier must not survive in
    // memory.
    QDir(Folders::storage()).removeRecursively();
    EXPECT_NE(UUIDUtil::getUUID(), first);
}

TEST(DeviceIdentity, ADesktopIsKnownByItsInterfacesWithAHardwareAddress)
{
    Device::current().networkInterfaces = [] {
        // Only the second and the last interface count. The loopback has no hardware address and
        // 00:00:00:00 is too short for one, so their IP addresses are left out as well. Separators
        // vanish from the hardware addresses, and ::1 is dropped while fe80::1 stays.
        return QList<NetworkInterface>{{u""_s, {u"127.0.0.1"_s}},
                                       {u"E0-CB-4E-D2-10-10"_s, {u"192.168.0.75"_s, u"::1"_s, u"fe80::1"_s}},
                                       {u"00:00:00:00"_s, {u"10.8.0.2"_s}},
                                       {u"02:42:AC:11:00:02"_s, {u"192.168.6.75"_s}}};
    };
    EXPECT_EQ(MachineManager::getMac(), "E0CB4ED21010;0242AC110002");
    EXPECT_EQ(MachineManager::getIp(), "192.168.0.75;fe80::1;192.168.6.75");
    EXPECT_EQ(MachineManager::getComputerInfo(), Text());

    Device::current().canStartProcesses = false;
    // Starts the manager afresh, so that the next question meets a device that cannot start
    // processes.
    MachineManager::setMachineManager();
    EXPECT_EQ(MachineManager::getComputerInfo(), "");
}

TEST(DeviceIdentity, WindowsTellsTheComputerNameAMomentLater)
{
    // Here the command's path is a relative one. The output is in GB2312: 主机名 and 前台.
    QDir::setCurrent(QDir::homePath());
    // The script prints nothing unless its sole argument is -all. The warning goes to the error
    // stream and must not be taken for output, and the DNS line must not be taken for the name.
    // The blank inside "PC 2" is gone from the expected name.
    installScript(u"C:/Windows/System32/ipconfig.exe"_s, R"(test "$*" = -all || exit
echo 'warning: not this' >&2
printf '\r\nWindows IP\r\n\r\n   \326\367\273\372\303\373  . . . : \307\260\314\250-PC 2\r\n   DNS . . : hotel\r\n')");
    Device::current().osName = u"Windows 10"_s;

    // The first question starts the command and is answered with null; the name is there only once
    // the process has ended.
    EXPECT_EQ(MachineManager::getComputerInfo(), Text());
    ASSERT_TRUE(waitUntil([] { return MachineManager::getComputerInfo().isPresent(); }));
    EXPECT_EQ(MachineManager::getComputerInfo(), "前台-PC2");
}

TEST(DeviceIdentity, TheOutsideAddressJoinsTheLocalOnes)
{
    Device::current().networkInterfaces = [] { return QList<NetworkInterface>{{u"E0CB4ED21010"_s, {u"10.0.0.7"_s}}}; };
    HttpServer service;
    const QString descriptor = Folders::installation() + u"/application.xml"_s;
    // The shipped element is empty, so inserting the address right after the opening tag gives it
    // its value. This has to happen before the lookup starts.
    Files::write(descriptor,
                 Files::read(descriptor)
                     .replace("<outsideAddressService>", "<outsideAddressService>" + service.url(u"/ip"_s).toUtf8()));
    bool ended = false;
    MachineManagerContainer container([&] { ended = true; });
    container.lookUpOutsideAddress();
    // The page is sent as GB18030 bytes. The address is taken from the brackets, and the words
    // after 来自： become city and network type.
    service.next().reply(QStringEncoder("GB18030")(u"<p>您的IP地址是：[203.0.113.9] 来自：杭州市 电信</p>"_s));

    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_EQ(container.getIp(), "10.0.0.7;203.0.113.9");
    EXPECT_EQ(container.getCity(), "杭州市");
    EXPECT_EQ(container.getNetType(), "电信");
}

TEST(DeviceIdentity, WithTheShippedDescriptorNoOutsideAddressIsAskedFor)
{
    ASSERT_TRUE(AppDescriptor::read().outsideAddressService.isEmpty());
    Device::current().networkInterfaces = [] { return QList<NetworkInterface>{{u"E0CB4ED21010"_s, {u"10.0.0.7"_s}}}; };
    bool ended = false;
    MachineManagerContainer container([&] { ended = true; });
    container.lookUpOutsideAddress();

    // Nothing is waited for here: without a service the callback has to run inside
    // lookUpOutsideAddress itself.
    EXPECT_TRUE(ended) << "at once";
    EXPECT_EQ(HttpClient::requestsInFlight(), 0);
    EXPECT_EQ(container.getIp(), "10.0.0.7");
}

} // namespace
} // namespace zebo::test
