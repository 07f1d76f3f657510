#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// Who an R35-family analyzer is: meter name, firmware and hardware versions and serial number, as
// its identity answer reports them.
class Vtl15CmsR35AnalyzerInfo : public Vtl15ImsR35
{
public:
    Vtl15CmsR35AnalyzerInfo() = default;
    // Copies all six texts, the firmware version included.
    Vtl15CmsR35AnalyzerInfo(const Vtl15CmsR35AnalyzerInfo&) = default;
    Vtl15CmsR35AnalyzerInfo& operator=(const Vtl15CmsR35AnalyzerInfo&) = default;
    ~Vtl15CmsR35AnalyzerInfo() override;

    const QString& meterName() const { return m_meterName; }
    void setMeterName(const QString& value) { m_meterName = value; }
    const QString& firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString& value) { m_firmwareVersion = value; }
    const QString& firmwareVersionNumber() const { return m_firmwareVersionNumber; }
    void setFirmwareVersionNumber(const QString& value) { m_firmwareVersionNumber = value; }
    const QString& hardwareVersion() const { return m_hardwareVersion; }
    void setHardwareVersion(const QString& value) { m_hardwareVersion = value; }
    const QString& hardwareVersionNumber() const { return m_hardwareVersionNumber; }
    void setHardwareVersionNumber(const QString& value) { m_hardwareVersionNumber = value; }
    const QString& serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString& value) { m_serialNumber = value; }

    // The hardware version with the prefix "HW", as the screens show it.
    QString prefixedHardwareVersion() const;

    // Meter name, firmware version number, hardware version, hardware version number and serial
    // number; the firmware version text is not compared (the number identifies the firmware).
    friend bool operator==(const Vtl15CmsR35AnalyzerInfo& a, const Vtl15CmsR35AnalyzerInfo& b);
    friend bool operator!=(const Vtl15CmsR35AnalyzerInfo& a, const Vtl15CmsR35AnalyzerInfo& b)
    {
        return !(a == b);
    }

private:
    QString m_meterName;
    QString m_firmwareVersion;
    QString m_firmwareVersionNumber;
    QString m_hardwareVersion;
    QString m_hardwareVersionNumber;
    QString m_serialNumber;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35AnalyzerInfo& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35AnalyzerInfo)
