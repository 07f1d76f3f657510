/*
 * Holds the functions the application installs for reading serial settings and remembering ports,
 * and turns the settings into the list of combinations a scan tries. One mutex guards both
 * installed objects. They are copied under it and called after it is released, so a slow callback
 * holds up no other thread and may itself use these functions.
 */
#include "SerialMediumSource.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

QMutex& sourceLock()
{
    static QMutex lock;
    return lock;
}

SerialMediumSource& installedSource()
{
    static SerialMediumSource source;
    return source;
}

SerialPortMemory& installedMemory()
{
    static SerialPortMemory memory;
    return memory;
}

// Copies all three functions at once, so a caller never sees a mixture of an old and a new memory.
SerialPortMemory memoryCopy()
{
    QMutexLocker locker(&sourceLock());
    return installedMemory();
}

} // namespace

void setSerialMediumSource(SerialMediumSource source)
{
    QMutexLocker locker(&sourceLock());
    installedSource() = std::move(source);
}

Vtl15CpdSerial serialMediumSettings()
{
    // The inner block ends the lock before the source is called. A source replaced meanwhile may
    // therefore still run once more from this copy, so what it captures must outlive that call.
    SerialMediumSource source;
    {
        QMutexLocker locker(&sourceLock());
        source = installedSource();
    }
    return source ? source() : Vtl15CpdSerial();
}

void setSerialPortMemory(SerialPortMemory memory)
{
    QMutexLocker locker(&sourceLock());
    installedMemory() = std::move(memory);
}

QList<Vtl15CpdSerialPortItem> rememberedSerialPorts()
{
    // Each function of the memory is tested by itself, so one may be installed with some of them
    // left empty.
    const SerialPortMemory memory = memoryCopy();
    return memory.remembered ? memory.remembered() : QList<Vtl15CpdSerialPortItem>();
}

void rememberSerialPort(const Vtl15CpdSerialPortItem& item)
{
    const SerialPortMemory memory = memoryCopy();
    if (memory.remember)
        memory.remember(item);
}

void storeRememberedSerialPorts()
{
    const SerialPortMemory memory = memoryCopy();
    if (memory.store)
        memory.store();
}

Vtl15CmtsPermissibleSettings serialPermissibleSettings(const Vtl15CpdSerial& serial)
{
    // The packet size and delay are not taken from serial; they keep the defaults of the new
    // object.
    Vtl15CmtsPermissibleSettings permissible;
    permissible.setPortNameList(serial.ports());
    permissible.setBaudRateList(serial.baudRates());
    // The analyzers of this medium talk with 8 data bits only.
    permissible.setDataBitsList({QSerialPort::Data8});
    permissible.setParityList(serial.parities());
    permissible.setStopBitsList(serial.stopBits());
    permissible.setFlowControlList(serial.flowControls());
    return permissible;
}

QList<Vtl15CmtsSettings> serialScanCombinations(const Vtl15CmtsPermissibleSettings& permissible)
{
    // The count is the product of the list sizes: 1 data bits, 2 stop bits, 3 parities, 1 flow
    // control and 4 baud rates give 24 entries, and the first four differ only in baud rate.
    QList<Vtl15CmtsSettings> combinations;
    for (const QSerialPort::DataBits dataBits : permissible.dataBitsList()) {
        for (const QSerialPort::StopBits stopBits : permissible.stopBitsList()) {
            for (const QSerialPort::Parity parity : permissible.parityList()) {
                for (const QSerialPort::FlowControl flow : permissible.flowControlList()) {
                    for (const QSerialPort::BaudRate rate : permissible.baudRateList()) {
                        Vtl15CmtsSettings settings;
                        settings.setDataBits(dataBits);
                        settings.setStopBits(stopBits);
                        settings.setParity(parity);
                        settings.setFlowControl(flow);
                        settings.setBaudRate(rate);
                        // The same packet size and delay go into each entry; they do not multiply
                        // the combinations.
                        settings.setPacketSize(permissible.packetsize());
                        settings.setInterPacketDelay(permissible.interPacketDelay());
                        combinations << settings;
                    }
                }
            }
        }
    }
    return combinations;
}

QList<Vtl15CmtsSettings> serialScanCombinations(const Vtl15CpdSerial& serial)
{
    return serialScanCombinations(serialPermissibleSettings(serial));
}

} // namespace Vtl15
