#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

class Vtl15CwvVoltageAdditional;
class Vtl15CwvVoltageBase;

// The voltage recording settings of the measurement point.
// Tabs: voltage events, additional voltage quantities. GUI thread.
class Vtl15CwiVoltageSettings : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiVoltageSettings(QWidget* parent = nullptr);
    ~Vtl15CwiVoltageSettings() override = default;

protected:
    void applySourceType(int sourceType) override;
    void retranslateForm() override;
    void refreshPages() override;
    void storePages() override;
    void focusFirstPage() override;
    void buildForm() override;

private:
    Vtl15CwvVoltageBase* m_base = nullptr;
    Vtl15CwvVoltageAdditional* m_additional = nullptr;
};

} // namespace Vtl15
