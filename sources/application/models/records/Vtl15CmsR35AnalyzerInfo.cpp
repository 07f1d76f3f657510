/*
 * Compares, prints and formats the identity texts of an analyzer. Equality and the log output both
 * use the same five of the six texts and leave out the firmware version text.
 */
#include "Vtl15CmsR35AnalyzerInfo.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35AnalyzerInfo::~Vtl15CmsR35AnalyzerInfo() = default;

QString Vtl15CmsR35AnalyzerInfo::prefixedHardwareVersion() const
{
    // Version "3" gives "HW3" and an empty version gives just "HW"; the stored text is not
    // changed.
    return QStringLiteral("HW") + m_hardwareVersion;
}

bool operator==(const Vtl15CmsR35AnalyzerInfo& a, const Vtl15CmsR35AnalyzerInfo& b)
{
    return a.m_meterName == b.m_meterName && a.m_firmwareVersionNumber == b.m_firmwareVersionNumber
        && a.m_hardwareVersion == b.m_hardwareVersion
        && a.m_hardwareVersionNumber == b.m_hardwareVersionNumber
        && a.m_serialNumber == b.m_serialNumber;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35AnalyzerInfo& record)
{
    // Restores the caller's quoting and spacing on return; with noquote() the texts appear without
    // quotation marks.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35AnalyzerInfo]"
                              << "\n\tmeter name:             " << record.meterName()
                              << "\n\tfirmware version number:" << record.firmwareVersionNumber()
                              << "\n\thardware version:       " << record.hardwareVersion()
                              << "\n\thardware version number:" << record.hardwareVersionNumber()
                              << "\n\tserial number:          " << record.serialNumber();
    return debug;
}

} // namespace Vtl15
