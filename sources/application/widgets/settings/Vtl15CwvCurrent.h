#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"

class QGroupBox;
class QLabel;

namespace Vtl15 {

class Vtl15CwgAggregationCheck;
class Vtl15CwgComboBox;
class Vtl15CwgMinMax;

// The current page of the recording configuration: the aggregation of the RMS current of the
// current point, the min/max calculation period, waveform logging after each averaging period
// and after an event, phase and N current events with their limits, and the DC current, crest
// factor and unbalance with their events. Switching phase current events on also switches on
// waveform logging after events. GUI thread.
class Vtl15CwvCurrent : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvCurrent(QWidget* parent = nullptr);
    ~Vtl15CwvCurrent() override = default;

    void retranslate() override;

    // Whether the model logs RMS 1/2 values with the event waveforms.
    static bool supportsRmsHalfLogging(const Vtl15IpsAnalyzerCapabilities* model);

protected:
    void showEvent(QShowEvent* event) override;

    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;

private:
    using EventRow = Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>;

    void setupUi();
    void retranslateUi();

    QGroupBox* m_phaseGroup = nullptr;
    QGroupBox* m_crestGroup = nullptr;
    QGroupBox* m_unbalanceGroup = nullptr;
    QGroupBox* m_dcGroup = nullptr;
    Vtl15CwgAggregationCheck* m_phaseAggregation = nullptr;
    Vtl15CwgAggregationCheck* m_dcAggregation = nullptr;
    Vtl15CwgAggregationCheck* m_crestAggregation = nullptr;
    Vtl15CwgAggregationCheck* m_unbalanceAggregation = nullptr;
    Vtl15CwgCheckBox* m_waveformsAfterPeriod = nullptr;
    Vtl15CwgCheckBox* m_waveformsAfterEvent = nullptr;
    QLabel* m_averagingLabel = nullptr;
    Vtl15CwgComboBox* m_averaging = nullptr;
    Vtl15CwgCheckBox* m_phaseLogEvents = nullptr;
    Vtl15CwgCheckBox* m_dcLogEvents = nullptr;
    Vtl15CwgCheckBox* m_crestLogEvents = nullptr;
    Vtl15CwgCheckBox* m_unbalanceLogEvents = nullptr;
    Vtl15CwgMinMax* m_phaseL = nullptr;
    Vtl15CwgMinMax* m_phaseN = nullptr;
    Vtl15CwgMinMax* m_crestLimits = nullptr;
    Vtl15CwgDoubleSpinBox* m_dcMax = nullptr;
    Vtl15CwgDoubleSpinBox* m_unbalanceMax = nullptr;
    // By object name: label_9, label_12, label_7, label_8, label, label_2 (phase);
    // label_223, label_224, label_225 (DC); label_121, label_122 (crest); label_221, label_222.
    QLabel* m_phaseLabels[6] = {};
    QLabel* m_dcLabels[3] = {};
    QLabel* m_crestLabels[2] = {};
    QLabel* m_unbalanceLabels[2] = {};

    EventRow m_phaseRow;
    EventRow m_dcRow;
    EventRow m_crestRow;
    EventRow m_unbalanceRow;
};

} // namespace Vtl15
