#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvHarmonicsAdditional.h"

namespace Vtl15 {

// The recording-configuration page of the quantities derived from harmonics at the current
// measurement point: the K-factor (aggregation and an event with one maximum threshold), the
// phase angles between voltage and current harmonics and the active and reactive power of the
// harmonics (aggregation only). Every user change is stored at once. Its form is the Designer form
// Vtl15CwvHarmonicsAdditional.ui. GUI thread.
class Vtl15CwvHarmonicsAdditional : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvHarmonicsAdditional(QWidget* parent = nullptr);
    ~Vtl15CwvHarmonicsAdditional() override = default;

    void retranslate() override;

protected:
    void showEvent(QShowEvent* event) override;
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;

private:
    Ui_Vtl15CwvHarmonicsAdditional m_ui{};
    Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> m_kFactorRow;
};

} // namespace Vtl15
