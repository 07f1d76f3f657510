#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"
#include "VtlSpinBox.h"
#include "ui_Vtl15CwvVoltageBase.h"

#include <QtCore/QtNumeric>

namespace Vtl {
class RVCEventConfigurationManager;
} // namespace Vtl

namespace Vtl15 {

class Vtl15ImgAnalyzerFeatures;

// The voltage page of the recording configuration: the recorded aggregates of the RMS and DC
// voltage of the current measurement point, the min/max calculation period, the swell, dip and
// interruption events with their limits (in volts or in percent of the nominal voltage), the N-PE
// limit, rapid voltage changes, waveshape variations and phase jumps, transients, waveform
// logging and the phase-to-phase options. The dip limit never lies below the interruption limit;
// waveshape variations and phase jumps are logged only with the voltage events, and get back
// their states when the voltage events are switched on again. Every user change is stored at
// once. Its form is the Designer form Vtl15CwvVoltageBase.ui. GUI thread.
class Vtl15CwvVoltageBase : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvVoltageBase(QWidget* parent = nullptr);
    ~Vtl15CwvVoltageBase() override;

    void retranslate() override;

protected:
    void showEvent(QShowEvent* event) override;
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;

    using Vtl15IwvSettings::slotChanged;

protected slots:
    // A change of a box the voltage events govern: without voltage events neither waveshape
    // variations nor phase jumps stay checked.
    void slotChanged(int iParameter);
    // Stores the unit the user picked for the voltage limits and shows the limits in it.
    void slotViewChanged();
    // The interruption limit changed: a dip limit below it follows it.
    void slotDataCorrectPhaseDip();
    // The dip limit changed: an interruption limit above it follows it.
    void slotDataCorrectPhaseInterruptions();
    void logEvents(int iState);

private:
    using EventRow = Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>;
    using IntegerEventRow = Vtl15CwvEventRow<Vtl::VtlSpinBox>;

    void setupRows();
    void connectWidgets();

    bool supportsRmsHalfLogging() const;
    bool supportsTransients() const;
    bool supportsWaveShape() const;
    bool supportsPhaseJumps() const;
    void updateFeatureTooltips();
    void updateWaveShapeCheckBox();
    void updatePhaseJumpCheckBox();
    void loadTransients();
    void storeTransients();

    Ui_Vtl15CwvVoltageBase m_ui{};
    // What the N-PE limit showed right after the last load (the stored limit pulled into the
    // box's range, or the box's own value when the document held none).
    double m_loadedNpeLimitShown = qQNaN();

    EventRow m_phaseRow;
    EventRow m_dcRow;
    IntegerEventRow m_waveShapeRow;
    IntegerEventRow m_phaseJumpRow;
    Vtl::RVCEventConfigurationManager* m_rvc = nullptr; // child of the page

    // The states of waveshape variations and phase jumps when the voltage events were switched
    // off, given back when they are switched on again.
    bool m_waveShapeRemembered = false;
    bool m_phaseJumpRemembered = false;
    bool m_waveShapeRestorePending = false;
    bool m_phaseJumpRestorePending = false;
};

} // namespace Vtl15
