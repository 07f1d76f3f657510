#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvCurrent.h"

namespace Vtl15 {

// The current page of the recording configuration: the aggregation of the RMS current of the
// current point, the min/max calculation period, waveform logging after each averaging period
// and after an event, phase and N current events with their limits, and the DC current, crest
// factor and unbalance with their events. Switching phase current events on also switches on
// waveform logging after events. Its form is the Designer form Vtl15CwvCurrent.ui. GUI thread.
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

    Ui_Vtl15CwvCurrent m_ui{};

    EventRow m_phaseRow;
    EventRow m_dcRow;
    EventRow m_crestRow;
    EventRow m_unbalanceRow;
};

} // namespace Vtl15
