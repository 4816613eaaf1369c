#pragma once

#include "base/Callback.h"
#include "base/Text.h"
#include "session/IGlobelManager.h"

#include <QStringDecoder>
#include <QStringList>

namespace zebo {

/// What identifies a desktop machine to the server. A value that has not been collected is absent.
class IMachineManagerContainer {
public:
    virtual ~IMachineManagerContainer() = default;

    /// Collects the values anew.
    virtual void setMachineManager() = 0;
    /// The hardware addresses, without their separators, joined by ";".
    virtual Text getMac() const = 0;
    /// The addresses of the interfaces that have a hardware address, joined by ";".
    virtual Text getIp() const = 0;
    /// The computer name. Only Windows tells it, and only a moment after the collecting.
    virtual Text getComputerInfo() const = 0;
};

/// Collects from the device, from its construction on. Nothing here reports an error.
class MachineManagerContainer final : public IMachineManagerContainer {
public:
    /// The callback runs at the end of each `lookUpOutsideAddress`.
    explicit MachineManagerContainer(Callback<> callback = {});

    void setMachineManager() override;
    Text getMac() const override { return m_values.mac; }
    Text getIp() const override { return m_values.ip; }
    Text getComputerInfo() const override { return m_values.computerInfo; }
    Text getCity() const { return m_values.city; }
    Text getNetType() const { return m_values.netType; }

    /// Asks the descriptor's outside-address service how the world sees this machine: the address joins `getIp`, and
    /// the city and the kind of network are kept. Without such a service only the callback runs.
    void lookUpOutsideAddress();
    /// Runs the date tool of the private storage with the date text.
    static void runDateTool(const QString &date);

private:
    struct Values {
        Text mac;
        Text ip;
        Text computerInfo;
        Text city;
        Text netType;
    };

    void collectComputerName();
    void collectInterfaces();
    void readCommandOutput(const QByteArray &chunk);
    void readLookUpPage(const QString &page);

    Values m_values;
    QStringDecoder m_outputDecoder;
    QStringList m_outputLines;
    Callback<> m_callback;
    Lifetime m_collection;
};

/// The identity of a desktop machine, collected at the first use.
class MachineManager : public IGlobelManager {
public:
    MachineManager() = delete;

    /// Replaces the container by a new one with that callback.
    static void setMachineManager(Callback<> callback = {});
    static Text getMac();
    static Text getIp();
    static Text getComputerInfo();
};

} // namespace zebo
