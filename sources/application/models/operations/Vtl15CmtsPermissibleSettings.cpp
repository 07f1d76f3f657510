/*
 * Checks, prints and compares the choices offered for a serial port. The three methods work on the
 * stored lists directly and change nothing.
 */
#include "Vtl15CmtsPermissibleSettings.h"

#include "Vtl15Cets.h"

namespace Vtl15 {

bool Vtl15CmtsPermissibleSettings::isIncomplete() const
{
    // One empty list is enough, since a port cannot be set up without a value for each parameter.
    // The packet size and delay are not checked, so 0 there does not make the settings incomplete.
    return m_portNameList.isEmpty() || m_baudRateList.isEmpty() || m_dataBitsList.isEmpty()
        || m_parityList.isEmpty() || m_stopBitsList.isEmpty() || m_flowControlList.isEmpty();
}

QString Vtl15CmtsPermissibleSettings::toString() const
{
    const QString separator = QStringLiteral(",");
    // The eight texts are put in by a single arg call, so a percent sign inside a port name is not
    // taken for a marker. Ports COM1 and COM2 print as COM1,COM2 and an empty list leaves its line
    // blank after the label.
    return QStringLiteral("\nportNameList:     %1\nbaudRateList:     %2\ndataBitsList:     "
                          "%3\nparityList:       %4\nstopBitsList:     %5\nflowControlList:  "
                          "%6\npacketsize:       %7\ninterPacketDelay: %8")
        .arg(m_portNameList.join(separator),
             Vtl15Cets::baudRateNames(m_baudRateList).join(separator),
             Vtl15Cets::dataBitsNames(m_dataBitsList).join(separator),
             Vtl15Cets::parityNames(m_parityList).join(separator),
             Vtl15Cets::stopBitsNames(m_stopBitsList).join(separator),
             Vtl15Cets::flowControlNames(m_flowControlList).join(separator),
             QString::number(m_packetsize), QString::number(m_interPacketDelay));
}

bool Vtl15CmtsPermissibleSettings::operator==(const Vtl15CmtsPermissibleSettings& other) const
{
    // The order within a list counts: 9600,19200 is not equal to 19200,9600.
    return m_portNameList == other.m_portNameList && m_baudRateList == other.m_baudRateList
        && m_dataBitsList == other.m_dataBitsList && m_parityList == other.m_parityList
        && m_stopBitsList == other.m_stopBitsList && m_flowControlList == other.m_flowControlList
        && m_packetsize == other.m_packetsize && m_interPacketDelay == other.m_interPacketDelay;
}

} // namespace Vtl15
