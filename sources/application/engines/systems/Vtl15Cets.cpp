#include "Vtl15Cets.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

namespace {

using QSP = QSerialPort;

const Vtl15CmgMap<QSP::BaudRate, unsigned int>& baudRateNumbers()
{
    static const Vtl15CmgMap<QSP::BaudRate, unsigned int> table =
        Vtl15CmgMap<QSP::BaudRate, unsigned int>()
        << qMakePair(QSP::Baud1200, 1200u) << qMakePair(QSP::Baud2400, 2400u)
        << qMakePair(QSP::Baud4800, 4800u) << qMakePair(QSP::Baud9600, 9600u)
        << qMakePair(QSP::Baud19200, 19200u) << qMakePair(QSP::Baud38400, 38400u)
        << qMakePair(QSP::Baud57600, 57600u) << qMakePair(QSP::Baud115200, 115200u);
    return table;
}

const Vtl15CmgMap<QSP::BaudRate, QString>& baudRateTexts()
{
    static const Vtl15CmgMap<QSP::BaudRate, QString> table = Vtl15CmgMap<QSP::BaudRate, QString>()
        << qMakePair(QSP::Baud1200, QStringLiteral("QSerialPort::Baud1200"))
        << qMakePair(QSP::Baud2400, QStringLiteral("QSerialPort::Baud2400"))
        << qMakePair(QSP::Baud4800, QStringLiteral("QSerialPort::Baud4800"))
        << qMakePair(QSP::Baud9600, QStringLiteral("QSerialPort::Baud9600"))
        << qMakePair(QSP::Baud19200, QStringLiteral("QSerialPort::Baud19200"))
        << qMakePair(QSP::Baud38400, QStringLiteral("QSerialPort::Baud38400"))
        << qMakePair(QSP::Baud57600, QStringLiteral("QSerialPort::Baud57600"))
        << qMakePair(QSP::Baud115200, QStringLiteral("QSerialPort::Baud115200"));
    return table;
}

const Vtl15CmgMap<QSP::DataBits, QString>& dataBitsTexts()
{
    static const Vtl15CmgMap<QSP::DataBits, QString> table = Vtl15CmgMap<QSP::DataBits, QString>()
        << qMakePair(QSP::Data5, QStringLiteral("QSerialPort::Data5"))
        << qMakePair(QSP::Data6, QStringLiteral("QSerialPort::Data6"))
        << qMakePair(QSP::Data7, QStringLiteral("QSerialPort::Data7"))
        << qMakePair(QSP::Data8, QStringLiteral("QSerialPort::Data8"));
    return table;
}

const Vtl15CmgMap<QSP::Parity, QString>& parityTexts()
{
    static const Vtl15CmgMap<QSP::Parity, QString> table = Vtl15CmgMap<QSP::Parity, QString>()
        << qMakePair(QSP::NoParity, QStringLiteral("QSerialPort::NoParity"))
        << qMakePair(QSP::EvenParity, QStringLiteral("QSerialPort::EvenParity"))
        << qMakePair(QSP::OddParity, QStringLiteral("QSerialPort::OddParity"))
        << qMakePair(QSP::SpaceParity, QStringLiteral("QSerialPort::SpaceParity"))
        << qMakePair(QSP::MarkParity, QStringLiteral("QSerialPort::MarkParity"));
    return table;
}

const Vtl15CmgMap<QSP::StopBits, QString>& stopBitsTexts()
{
    static const Vtl15CmgMap<QSP::StopBits, QString> table = Vtl15CmgMap<QSP::StopBits, QString>()
        << qMakePair(QSP::OneStop, QStringLiteral("QSerialPort::OneStop"))
        << qMakePair(QSP::TwoStop, QStringLiteral("QSerialPort::TwoStop"))
        << qMakePair(QSP::OneAndHalfStop, QStringLiteral("QSerialPort::OneAndHalfStop"));
    return table;
}

const Vtl15CmgMap<QSP::FlowControl, QString>& flowControlTexts()
{
    static const Vtl15CmgMap<QSP::FlowControl, QString> table =
        Vtl15CmgMap<QSP::FlowControl, QString>()
        << qMakePair(QSP::NoFlowControl, QStringLiteral("QSerialPort::NoFlowControl"))
        << qMakePair(QSP::HardwareControl, QStringLiteral("QSerialPort::HardwareControl"))
        << qMakePair(QSP::SoftwareControl, QStringLiteral("QSerialPort::SoftwareControl"));
    return table;
}

// The text of a value; a value without a row gives the invalid text with the value in it.
template <typename E>
QString nameOf(const Vtl15CmgMap<E, QString>& table, E value, const char* invalidText)
{
    const auto row = table.constFind(value);
    if (row != table.constEnd())
        return row.value();
    return QString::fromLatin1(invalidText).arg(static_cast<int>(value));
}

template <typename E>
QStringList namesOf(const Vtl15CmgMap<E, QString>& table, const QList<E>& values,
                    const char* invalidText)
{
    QStringList names;
    names.reserve(values.size());
    for (const E value : values)
        names << nameOf(table, value, invalidText);
    return names;
}

// The first key (in ascending key order) whose text equals name exactly, else the default.
template <typename E>
E valueOf(const Vtl15CmgMap<E, QString>& table, const QString& name, E defaultValue, bool* pFound)
{
    for (auto row = table.constBegin(); row != table.constEnd(); ++row) {
        if (row.value() == name) {
            if (pFound)
                *pFound = true;
            return row.key();
        }
    }
    if (pFound)
        *pFound = false;
    return defaultValue;
}

template <typename E>
QList<E> valuesOf(const Vtl15CmgMap<E, QString>& table, const QStringList& names, E defaultValue)
{
    QList<E> values;
    for (const QString& name : names) {
        bool found = false;
        const E value = valueOf(table, name.simplified(), defaultValue, &found);
        if (found)
            values << value;
    }
    return values;
}

constexpr QSP::BaudRate kDefaultBaudRate = QSP::Baud115200;
constexpr QSP::DataBits kDefaultDataBits = QSP::Data8;
constexpr QSP::Parity kDefaultParity = QSP::NoParity;
constexpr QSP::StopBits kDefaultStopBits = QSP::OneStop;
constexpr QSP::FlowControl kDefaultFlowControl = QSP::NoFlowControl;

constexpr const char* kInvalidBaudRate = "invalid baud rate: %1";
constexpr const char* kInvalidDataBits = "invalid data bits: %1";
constexpr const char* kInvalidParity = "invalid parity: %1";
constexpr const char* kInvalidStopBits = "invalid stop bits: %1";
constexpr const char* kInvalidFlowControl = "invalid flow type: %1";

} // namespace

QString Vtl15Cets::baudRateName(QSerialPort::BaudRate baudRate)
{
    return nameOf(baudRateTexts(), baudRate, kInvalidBaudRate);
}

QStringList Vtl15Cets::baudRateNames(const QList<QSerialPort::BaudRate>& baudRates)
{
    return namesOf(baudRateTexts(), baudRates, kInvalidBaudRate);
}

QSerialPort::BaudRate Vtl15Cets::baudRateFromName(const QString& name, bool* pFound)
{
    return valueOf(baudRateTexts(), name, kDefaultBaudRate, pFound);
}

QList<QSerialPort::BaudRate> Vtl15Cets::baudRatesFromNames(const QStringList& names)
{
    return valuesOf(baudRateTexts(), names, kDefaultBaudRate);
}

unsigned int Vtl15Cets::baudRateValue(QSerialPort::BaudRate baudRate, bool* pFound)
{
    const auto row = baudRateNumbers().constFind(baudRate);
    const bool found = row != baudRateNumbers().constEnd();
    if (pFound)
        *pFound = found;
    return found ? row.value() : baudRateNumbers().value(kDefaultBaudRate);
}

QSerialPort::BaudRate Vtl15Cets::baudRateFromValue(unsigned int value, bool* pFound)
{
    for (auto row = baudRateNumbers().constBegin(); row != baudRateNumbers().constEnd(); ++row) {
        if (row.value() == value) {
            if (pFound)
                *pFound = true;
            return row.key();
        }
    }
    if (pFound)
        *pFound = false;
    return kDefaultBaudRate;
}

QString Vtl15Cets::dataBitsName(QSerialPort::DataBits dataBits)
{
    return nameOf(dataBitsTexts(), dataBits, kInvalidDataBits);
}

QStringList Vtl15Cets::dataBitsNames(const QList<QSerialPort::DataBits>& dataBits)
{
    return namesOf(dataBitsTexts(), dataBits, kInvalidDataBits);
}

QSerialPort::DataBits Vtl15Cets::dataBitsFromName(const QString& name, bool* pFound)
{
    return valueOf(dataBitsTexts(), name, kDefaultDataBits, pFound);
}

QList<QSerialPort::DataBits> Vtl15Cets::dataBitsFromNames(const QStringList& names)
{
    return valuesOf(dataBitsTexts(), names, kDefaultDataBits);
}

QString Vtl15Cets::parityName(QSerialPort::Parity parity)
{
    return nameOf(parityTexts(), parity, kInvalidParity);
}

QStringList Vtl15Cets::parityNames(const QList<QSerialPort::Parity>& parities)
{
    return namesOf(parityTexts(), parities, kInvalidParity);
}

QSerialPort::Parity Vtl15Cets::parityFromName(const QString& name, bool* pFound)
{
    return valueOf(parityTexts(), name, kDefaultParity, pFound);
}

QList<QSerialPort::Parity> Vtl15Cets::paritiesFromNames(const QStringList& names)
{
    return valuesOf(parityTexts(), names, kDefaultParity);
}

QString Vtl15Cets::stopBitsName(QSerialPort::StopBits stopBits)
{
    return nameOf(stopBitsTexts(), stopBits, kInvalidStopBits);
}

QStringList Vtl15Cets::stopBitsNames(const QList<QSerialPort::StopBits>& stopBits)
{
    return namesOf(stopBitsTexts(), stopBits, kInvalidStopBits);
}

QSerialPort::StopBits Vtl15Cets::stopBitsFromName(const QString& name, bool* pFound)
{
    return valueOf(stopBitsTexts(), name, kDefaultStopBits, pFound);
}

QList<QSerialPort::StopBits> Vtl15Cets::stopBitsFromNames(const QStringList& names)
{
    return valuesOf(stopBitsTexts(), names, kDefaultStopBits);
}

QString Vtl15Cets::flowControlName(QSerialPort::FlowControl flowControl)
{
    return nameOf(flowControlTexts(), flowControl, kInvalidFlowControl);
}

QStringList Vtl15Cets::flowControlNames(const QList<QSerialPort::FlowControl>& flowControls)
{
    return namesOf(flowControlTexts(), flowControls, kInvalidFlowControl);
}

QSerialPort::FlowControl Vtl15Cets::flowControlFromName(const QString& name, bool* pFound)
{
    return valueOf(flowControlTexts(), name, kDefaultFlowControl, pFound);
}

QList<QSerialPort::FlowControl> Vtl15Cets::flowControlsFromNames(const QStringList& names)
{
    return valuesOf(flowControlTexts(), names, kDefaultFlowControl);
}

} // namespace Vtl15
