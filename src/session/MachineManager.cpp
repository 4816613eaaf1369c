#include "session/MachineManager.h"

#include "platform/AppDescriptor.h"
#include "platform/Device.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/NativeProcess.h"

#include <QRegularExpression>

namespace zebo {

namespace {

constexpr qsizetype ShortestHardwareAddress = 12;
constexpr qsizetype ShortestAddress = 6;

QStringDecoder gb2312Decoder()
{
    // Qt knows the code page by name only where it has ICU. Chinese Windows has it as its own.
    QStringDecoder decoder("GB18030");
    return decoder.isValid() ? std::move(decoder) : QStringDecoder(QStringDecoder::System);
}

std::unique_ptr<IMachineManagerContainer> currentContainer;

const IMachineManagerContainer &container()
{
    if (!currentContainer)
        MachineManager::setMachineManager();
    return *currentContainer;
}

} // namespace

MachineManagerContainer::MachineManagerContainer(Callback<> callback)
    : m_callback(std::move(callback))
{
    setMachineManager();
}

void MachineManagerContainer::setMachineManager()
{
    m_collection.renew();
    m_values = {};
    m_outputLines.clear();
    collectComputerName();
    collectInterfaces();
}

void MachineManagerContainer::collectComputerName()
{
    const Device &device = Device::current();
    if (!device.canStartProcesses) {
        m_values.computerInfo = QString();
    } else if (device.osName.contains(u"win", Qt::CaseInsensitive)) {
        m_outputDecoder = gb2312Decoder();
        NativeProcess::start(u"C:/Windows/System32/ipconfig.exe"_s, {u"-all"_s},
                             {m_collection, [this](const QByteArray &chunk) { readCommandOutput(chunk); }});
    }
}

void MachineManagerContainer::collectInterfaces()
{
    QStringList macs;
    QStringList ips;
    for (const NetworkInterface &entry : Device::current().networkInterfaces()) {
        if (entry.hardwareAddress.trimmed().size() < ShortestHardwareAddress)
            continue;
        macs.append(entry.hardwareAddress);
        std::copy_if(entry.addresses.begin(), entry.addresses.end(), std::back_inserter(ips),
                     [](const QString &address) { return address.size() >= ShortestAddress; });
    }
    m_values.mac = macs.join(u';').remove(u'-').remove(u'.').remove(u':');
    m_values.ip = ips.join(u';');
}

void MachineManagerContainer::readCommandOutput(const QByteArray &chunk)
{
    m_outputLines += QString(m_outputDecoder(chunk)).split(u"\r\n"_s);
    // The first line with a colon is the host name's, in every language.
    QString line = m_outputLines.filter(u":").value(0);
    m_values.computerInfo = line.remove(u' ').remove(u'\r').section(u':', 1);
}

void MachineManagerContainer::lookUpOutsideAddress()
{
    m_values.city = m_values.netType = QString();
    const QString service = AppDescriptor::read().outsideAddressService;
    if (service.isEmpty())
        return m_callback();

    const auto answered = [this](const HttpReply &reply) {
        readLookUpPage(gb2312Decoder()(reply.body));
        m_callback();
    };
    HttpClient::get({.url = service, .headers = {{"charset", "gb2312"}}}, {m_collection, answered},
                    {m_collection, [this] { m_callback(); }});
}

void MachineManagerContainer::readLookUpPage(const QString &page)
{
    if (const auto address = QRegularExpression(uR"(您的IP地址是：\[([^\]]*)\])"_s).match(page); address.hasMatch())
        m_values.ip = m_values.ip.orEmpty() + u';' + address.captured(1);
    const auto origin = QRegularExpression(u" 来自：([^ ]*) ([^<]*)"_s).match(page);
    m_values.city = origin.captured(1);
    m_values.netType = origin.captured(2);
}

void MachineManagerContainer::runDateTool(const QString &date)
{
    NativeProcess::start(Folders::storage() + u"/com/morvane/util/date.exe"_s, {date});
}

void MachineManager::setMachineManager(Callback<> callback)
{
    currentContainer = std::make_unique<MachineManagerContainer>(std::move(callback));
}

Text MachineManager::getMac()
{
    return container().getMac();
}

Text MachineManager::getIp()
{
    return container().getIp();
}

Text MachineManager::getComputerInfo()
{
    return container().getComputerInfo();
}

} // namespace zebo
