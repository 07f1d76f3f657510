#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

class Vtl15CwvAnalyzerGps;
class Vtl15CwvAnalyzerType;

// The analyzer-wide settings of an opened recording, read-only in the settings preview: the
// analyzer type with the recording analyzer's serial number and firmware, and the GPS
// synchronisation. Built in the constructor. GUI thread.
class Vtl15CwiAnalyzerSimple : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiAnalyzerSimple(QWidget* parent = nullptr);
    ~Vtl15CwiAnalyzerSimple() override = default;

    // Shown as "S/N: %1" and "FW: %1" on the analyzer-type page; an empty text hides its line.
    void setSerialNumber(const QString& serialNumber);
    void setFirmwareVersion(const QString& version);
    const QString& serialNumber() const { return m_serialNumber; }
    const QString& firmwareVersion() const { return m_firmwareVersion; }

protected:
    void applySourceType(int sourceType) override;
    void retranslateForm() override;
    void refreshPages() override;
    void storePages() override;
    void focusFirstPage() override;
    void buildForm() override;

private:
    QString m_serialNumber;
    QString m_firmwareVersion;
    Vtl15CwvAnalyzerType* m_type = nullptr;
    Vtl15CwvAnalyzerGps* m_gps = nullptr;
};

} // namespace Vtl15
