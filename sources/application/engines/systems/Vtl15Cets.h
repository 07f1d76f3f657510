#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// Texts of the serial-port parameters as settings files store them ("QSerialPort::Baud115200")
// and lists show them, and the numbers of the baud rates. Stateless; the tables are built once and
// only read afterwards, from any thread. Nothing here logs or throws: a value without a text gives
// an "invalid ...: %1" text, a text without a value gives the parameter's default with found false.
class Vtl15Cets
{
public:
    virtual ~Vtl15Cets() = default;

    static QString baudRateName(QSerialPort::BaudRate baudRate);
    static QStringList baudRateNames(const QList<QSerialPort::BaudRate>& baudRates);
    static QSerialPort::BaudRate baudRateFromName(const QString& name, bool* pFound = nullptr);
    static QList<QSerialPort::BaudRate> baudRatesFromNames(const QStringList& names);
    static unsigned int baudRateValue(QSerialPort::BaudRate baudRate, bool* pFound = nullptr);
    static QSerialPort::BaudRate baudRateFromValue(unsigned int value, bool* pFound = nullptr);

    static QString dataBitsName(QSerialPort::DataBits dataBits);
    static QStringList dataBitsNames(const QList<QSerialPort::DataBits>& dataBits);
    static QSerialPort::DataBits dataBitsFromName(const QString& name, bool* pFound = nullptr);
    static QList<QSerialPort::DataBits> dataBitsFromNames(const QStringList& names);

    static QString parityName(QSerialPort::Parity parity);
    static QStringList parityNames(const QList<QSerialPort::Parity>& parities);
    static QSerialPort::Parity parityFromName(const QString& name, bool* pFound = nullptr);
    static QList<QSerialPort::Parity> paritiesFromNames(const QStringList& names);

    static QString stopBitsName(QSerialPort::StopBits stopBits);
    static QStringList stopBitsNames(const QList<QSerialPort::StopBits>& stopBits);
    static QSerialPort::StopBits stopBitsFromName(const QString& name, bool* pFound = nullptr);
    static QList<QSerialPort::StopBits> stopBitsFromNames(const QStringList& names);

    static QString flowControlName(QSerialPort::FlowControl flowControl);
    static QStringList flowControlNames(const QList<QSerialPort::FlowControl>& flowControls);
    static QSerialPort::FlowControl flowControlFromName(const QString& name,
                                                        bool* pFound = nullptr);
    static QList<QSerialPort::FlowControl> flowControlsFromNames(const QStringList& names);
};

} // namespace Vtl15
