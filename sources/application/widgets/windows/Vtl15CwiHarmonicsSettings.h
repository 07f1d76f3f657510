#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

class Vtl15CwvHarmonicsAdditional;
class Vtl15CwvHarmonicsCurrent;
class Vtl15CwvHarmonicsVoltage;

// The harmonics recording settings of the measurement point.
// Tabs: voltage and current harmonics, additional harmonics parameters. GUI thread.
class Vtl15CwiHarmonicsSettings : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiHarmonicsSettings(QWidget* parent = nullptr);
    ~Vtl15CwiHarmonicsSettings() override = default;

protected:
    void applySourceType(int sourceType) override;
    void retranslateForm() override;
    void refreshPages() override;
    void storePages() override;
    void focusFirstPage() override;
    void buildForm() override;

private:
    // Enables the tabs the document's analyzer model offers.
    void applyTabRules();

    Vtl15CwvHarmonicsVoltage* m_voltage = nullptr;
    Vtl15CwvHarmonicsCurrent* m_current = nullptr;
    Vtl15CwvHarmonicsAdditional* m_additional = nullptr;
};

} // namespace Vtl15
