#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"

class QGroupBox;
class QLabel;

namespace Vtl15 {

class Vtl15CwgAggregationCheck;
class Vtl15CwgCheckBox;

// The recording-configuration page of the quantities derived from harmonics at the current
// measurement point: the K-factor (aggregation and an event with one maximum threshold), the
// phase angles between voltage and current harmonics and the active and reactive power of the
// harmonics (aggregation only). Every user change is stored at once. GUI thread.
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
    void setupUi();
    void retranslateUi();

    QGroupBox* m_groupKFactor = nullptr;
    QGroupBox* m_groupAngles = nullptr;
    QGroupBox* m_groupActivePower = nullptr;
    QGroupBox* m_groupReactivePower = nullptr;
    Vtl15CwgAggregationCheck* m_kFactorChecks = nullptr;
    Vtl15CwgAggregationCheck* m_anglesChecks = nullptr;
    Vtl15CwgAggregationCheck* m_activeChecks = nullptr;
    Vtl15CwgAggregationCheck* m_reactiveChecks = nullptr;
    Vtl15CwgCheckBox* m_kFactorLogEvents = nullptr;
    QLabel* m_labelMax = nullptr;
    Vtl15CwgDoubleSpinBox* m_kFactorMax = nullptr;
    Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> m_kFactorRow;
};

} // namespace Vtl15
