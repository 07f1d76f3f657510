#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

class Vtl15CwvControlSignalsBoxes;
class Vtl15CwvInterharmonicsCurrent;
class Vtl15CwvInterharmonicsVoltage;

// The interharmonics and control-signal recording settings of the measurement point.
// Tabs: voltage and current interharmonics, control signals. GUI thread.
class Vtl15CwiInterharmonicsSettings : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiInterharmonicsSettings(QWidget* parent = nullptr);
    ~Vtl15CwiInterharmonicsSettings() override = default;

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

    Vtl15CwvInterharmonicsVoltage* m_voltage = nullptr;
    Vtl15CwvInterharmonicsCurrent* m_current = nullptr;
    Vtl15CwvControlSignalsBoxes* m_controlSignals = nullptr;
};

} // namespace Vtl15
