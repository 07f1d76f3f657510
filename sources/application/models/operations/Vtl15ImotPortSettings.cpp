#include "Vtl15ImotPortSettings.h"

#include "Vtl15Cets.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaEnum>

namespace Vtl15 {

namespace {

// The serial-parameter text of a value the analyzer reported. Only an enumerator of Qt's
// enumeration is converted to it; any other number gets the same "invalid" text the parameter
// names give, without an out-of-range enumeration value on the way.
template <typename E>
QString valueText(qint32 value, QString (*name)(E), const char* invalidText)
{
    if (QMetaEnum::fromType<E>().valueToKey(value) != nullptr)
        return name(static_cast<E>(value));
    return QString::fromLatin1(invalidText).arg(value);
}

} // namespace

bool Vtl15ImotPortSettings::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15ImotPortSettings>(*this, other);
}

bool Vtl15ImotPortSettings::equals(const Vtl15ImotPortSettings& other) const
{
    return type() == other.type() && m_baudRate == other.m_baudRate && m_parity == other.m_parity
        && m_stopBits == other.m_stopBits && m_flowControl == other.m_flowControl;
}

QString Vtl15ImotPortSettings::toString() const
{
    return QStringLiteral("\noperation:    %1\nbaud rate:    %2\nparity:       %3\nstop bits:    "
                          "%4\nflow control: %5")
        .arg(operationName(type()),
             valueText(m_baudRate, &Vtl15Cets::baudRateName, "invalid baud rate: %1"),
             valueText(m_parity, &Vtl15Cets::parityName, "invalid parity: %1"),
             valueText(m_stopBits, &Vtl15Cets::stopBitsName, "invalid stop bits: %1"),
             valueText(m_flowControl, &Vtl15Cets::flowControlName, "invalid flow type: %1"));
}

QDebug operator<<(QDebug debug, const Vtl15ImotPortSettings& operation)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << operation.toString();
    return debug;
}

} // namespace Vtl15
