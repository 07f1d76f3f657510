#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"

class QGroupBox;
class QLabel;

namespace Vtl15 {

class Vtl15CwgAggregationCheck;
class Vtl15CwgCheckBox;
class Vtl15CwgComboBox;
class Vtl15CwgMinMax;

// The recording-configuration page of the additional voltage quantities of the current
// measurement point: frequency, crest factor and unbalance (recorded aggregates and events with
// their limits) and the short- and long-term flicker (recording and events). The frequency limits
// are shown in the unit chosen on the page. Every user change is stored at once. GUI thread.
class Vtl15CwvVoltageAdditional : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvVoltageAdditional(QWidget* parent = nullptr);
    ~Vtl15CwvVoltageAdditional() override = default;

    void retranslate() override;

protected:
    void showEvent(QShowEvent* event) override;
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;

protected slots:
    // Stores the frequency unit the user picked and shows the limits in it.
    void slotViewChanged();

private:
    using EventRow = Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>;
    enum Row {
        Row_Frequency,
        Row_CrestFactor,
        Row_Unbalance,
        Row_FlickerPst,
        Row_FlickerPlt,
        RowCount
    };

    void setupUi();
    void retranslateUi();
    void setupRows();
    QList<Vtl15CwgAggregationCheck*> aggregationChecks() const;

    QGroupBox* m_frequencyGroup = nullptr;
    QGroupBox* m_crestFactorGroup = nullptr;
    QGroupBox* m_unbalanceGroup = nullptr;
    QGroupBox* m_flickerGroup = nullptr;
    Vtl15CwgAggregationCheck* m_frequencyChecks = nullptr;
    Vtl15CwgAggregationCheck* m_crestFactorChecks = nullptr;
    Vtl15CwgAggregationCheck* m_unbalanceChecks = nullptr;
    Vtl15CwgCheckBox* m_frequencyLogEvents = nullptr;
    Vtl15CwgCheckBox* m_crestFactorLogEvents = nullptr;
    Vtl15CwgCheckBox* m_unbalanceLogEvents = nullptr;
    Vtl15CwgCheckBox* m_flickerPst = nullptr;
    Vtl15CwgCheckBox* m_flickerPlt = nullptr;
    Vtl15CwgCheckBox* m_flickerPstLogEvents = nullptr;
    Vtl15CwgCheckBox* m_flickerPltLogEvents = nullptr;
    Vtl15CwgMinMax* m_frequencyLimits = nullptr;
    Vtl15CwgMinMax* m_crestFactorLimits = nullptr;
    Vtl15CwgDoubleSpinBox* m_unbalanceMax = nullptr;
    Vtl15CwgDoubleSpinBox* m_flickerPstMax = nullptr;
    Vtl15CwgDoubleSpinBox* m_flickerPltMax = nullptr;
    Vtl15CwgComboBox* m_frequencyUnit = nullptr;
    QLabel* m_frequencyMaxLabel = nullptr; // label_4111
    QLabel* m_frequencyMinLabel = nullptr; // label_4112
    QLabel* m_frequencyMaxSign = nullptr;
    QLabel* m_frequencyMinSign = nullptr;
    QLabel* m_crestFactorMaxLabel = nullptr; // label_121
    QLabel* m_crestFactorMinLabel = nullptr; // label_122
    QLabel* m_unbalanceMaxLabel = nullptr;   // label_221
    QLabel* m_unbalanceUnit = nullptr;       // label_222
    QLabel* m_flickerPstMaxLabel = nullptr;  // label_3112
    QLabel* m_flickerPltMaxLabel = nullptr;  // label_321

    EventRow m_rows[RowCount];
};

} // namespace Vtl15
