#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The identity an R26 analyzer reports: meter name, firmware and hardware version texts and the
// serial number.
class Vtl15CmsR26Version : public Vtl15Ims
{
public:
    static constexpr int kShortestMeterNameCharacters = 7;
    static constexpr int kFirmwareVersionCharacters = 6;
    static constexpr int kHardwareVersionCharacters = 3;

    Vtl15CmsR26Version() = default;
    // Applies the setters below; a refused text leaves its field empty.
    Vtl15CmsR26Version(const QString& meterName, const QString& firmwareVersion,
                       const QString& hardwareVersion, quint32 serialNumber);
    Vtl15CmsR26Version(const Vtl15CmsR26Version&) = default;
    Vtl15CmsR26Version& operator=(const Vtl15CmsR26Version&) = default;
    ~Vtl15CmsR26Version() override;

    QString meterName() const { return m_meterName; }
    // Stores a name of at least 7 characters and answers true; a shorter one logs
    // "Invalid 'Meter name' string length", is not stored and gives false.
    bool setMeterName(const QString& name);
    QString firmwareVersion() const { return m_firmwareVersion; }
    // Exactly 6 characters, else "Invalid 'Firmware version' string length" and false.
    bool setFirmwareVersion(const QString& version);
    QString hardwareVersion() const { return m_hardwareVersion; }
    // Exactly 3 characters, else "Invalid 'Hardware version' string length" and false.
    bool setHardwareVersion(const QString& version);
    quint32 serialNumber() const { return m_serialNumber; }
    void setSerialNumber(quint32 serialNumber) { m_serialNumber = serialNumber; }

    friend bool operator==(const Vtl15CmsR26Version& a, const Vtl15CmsR26Version& b)
    {
        return a.m_meterName == b.m_meterName && a.m_firmwareVersion == b.m_firmwareVersion
            && a.m_hardwareVersion == b.m_hardwareVersion && a.m_serialNumber == b.m_serialNumber;
    }
    friend bool operator!=(const Vtl15CmsR26Version& a, const Vtl15CmsR26Version& b)
    {
        return !(a == b);
    }

private:
    QString m_meterName;
    QString m_firmwareVersion;
    QString m_hardwareVersion;
    quint32 m_serialNumber = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26Version)
