#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

class Vtl15CwvPowerCoefficients;
class Vtl15CwvPowerEnergy;
class Vtl15CwvPowerPower;

// The power, power-coefficient and energy recording settings of the measurement point.
// Tabs: power, power coefficients, energy. GUI thread.
class Vtl15CwiPowerSettings : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiPowerSettings(QWidget* parent = nullptr);
    ~Vtl15CwiPowerSettings() override = default;

    // Whether the pages of an opened analysis use their four-quadrant layout; takes effect
    // only before the first show.
    void setFourQuadrant(bool fourQuadrant) { m_fourQuadrant = fourQuadrant; }
    bool isFourQuadrant() const { return m_fourQuadrant; }

protected:
    void applySourceType(int sourceType) override;
    void retranslateForm() override;
    void refreshPages() override;
    void storePages() override;
    void focusFirstPage() override;
    void buildForm() override;

private:
    bool m_fourQuadrant = false;
    Vtl15CwvPowerPower* m_power = nullptr;
    Vtl15CwvPowerCoefficients* m_coefficients = nullptr;
    Vtl15CwvPowerEnergy* m_energy = nullptr;
};

} // namespace Vtl15
