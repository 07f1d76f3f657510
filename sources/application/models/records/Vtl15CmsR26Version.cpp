/*
 * Fills an analyzer identity through setters that check only the length of each text. A refused
 * text leaves its field as it was, while the other fields are still stored.
 */
#include "Vtl15CmsR26Version.h"

#include <QtCore/QDebug>

namespace Vtl15 {

// The setters' answers are not passed on, so a refused text shows only as a warning and an empty
// field.
Vtl15CmsR26Version::Vtl15CmsR26Version(const QString& meterName, const QString& firmwareVersion,
                                       const QString& hardwareVersion, quint32 serialNumber)
{
    setMeterName(meterName);
    setFirmwareVersion(firmwareVersion);
    setHardwareVersion(hardwareVersion);
    setSerialNumber(serialNumber);
}

Vtl15CmsR26Version::~Vtl15CmsR26Version() = default;

bool Vtl15CmsR26Version::setMeterName(const QString& name)
{
    if (name.size() < kShortestMeterNameCharacters) {
        qWarning() << "Invalid 'Meter name' string length";
        return false;
    }
    m_meterName = name;
    return true;
}

bool Vtl15CmsR26Version::setFirmwareVersion(const QString& version)
{
    // size() counts UTF-16 units: "1.0.12" has 6 and passes, "1.0.1" has 5 and is refused.
    if (version.size() != kFirmwareVersionCharacters) {
        qWarning() << "Invalid 'Firmware version' string length";
        return false;
    }
    m_firmwareVersion = version;
    return true;
}

bool Vtl15CmsR26Version::setHardwareVersion(const QString& version)
{
    if (version.size() != kHardwareVersionCharacters) {
        qWarning() << "Invalid 'Hardware version' string length";
        return false;
    }
    m_hardwareVersion = version;
    return true;
}

} // namespace Vtl15
