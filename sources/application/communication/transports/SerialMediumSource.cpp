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

QList<Vtl15CmtsSettings> serialScanCombinations(const Vtl15CpdSerial& serial)
{
    QList<Vtl15CmtsSettings> combinations;
    for (const QSerialPort::StopBits stopBits : serial.stopBits()) {
        for (const QSerialPort::Parity parity : serial.parities()) {
            for (const QSerialPort::FlowControl flow : serial.flowControls()) {
                for (const QSerialPort::BaudRate rate : serial.baudRates()) {
                    Vtl15CmtsSettings settings;
                    settings.setDataBits(QSerialPort::Data8);
                    settings.setStopBits(stopBits);
                    settings.setParity(parity);
                    settings.setFlowControl(flow);
                    settings.setBaudRate(rate);
                    combinations << settings;
                }
            }
        }
    }
    return combinations;
}

} // namespace Vtl15
