#pragma once

#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "Vtl15IwvSettings.h"
#include "VtlSpinBox.h"

#include <QtCore/QtNumeric>

class QFrame;
class QGroupBox;
class QLabel;

namespace Vtl {
class RVCEventConfigurationManager;
} // namespace Vtl

namespace Vtl15 {

class Vtl15CwgAggregationCheck;
class Vtl15CwgCheckBox;
class Vtl15CwgComboBox;
class Vtl15CwgTransientsVoltage;
class Vtl15ImgAnalyzerFeatures;

// The voltage page of the recording configuration: the recorded aggregates of the RMS and DC
// voltage of the current measurement point, the min/max calculation period, the swell, dip and
// interruption events with their limits (in volts or in percent of the nominal voltage), the N-PE
// limit, rapid voltage changes, waveshape variations and phase jumps, transients, waveform
// logging and the phase-to-phase options. The dip limit never lies below the interruption limit;
// waveshape variations and phase jumps are logged only with the voltage events, and get back
// their states when the voltage events are switched on again. Every user change is stored at
// once. GUI thread.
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

    void setupUi();
    void retranslateUi();
    void setupRows();
    void connectWidgets();
    QWidget* buildLeftColumn(QWidget* parent);
    QWidget* buildRightColumn(QWidget* parent);
    QWidget* buildWaveShapeAndPhaseJump(QWidget* parent);

    bool supportsRmsHalfLogging() const;
    bool supportsTransients() const;
    bool supportsWaveShape() const;
    bool supportsPhaseJumps() const;
    void updateFeatureTooltips();
    void updateWaveShapeCheckBox();
    void updatePhaseJumpCheckBox();
    void loadTransients();
    void storeTransients();

    QGroupBox* m_baseGroup = nullptr;
    QGroupBox* m_additionalGroup = nullptr;
    QGroupBox* m_dcGroup = nullptr;

    // Left column of the base group.
    Vtl15CwgAggregationCheck* m_phaseChecks = nullptr;
    Vtl15CwgCheckBox* m_waveformsAfterPeriod = nullptr;
    QLabel* m_averagingLabel = nullptr;
    Vtl15CwgComboBox* m_averaging = nullptr;
    Vtl15CwgCheckBox* m_rvcOn = nullptr;
    QLabel* m_rvcThresholdLabel = nullptr;
    QLabel* m_rvcThresholdSign = nullptr;
    Vtl15CwgDoubleSpinBox* m_rvcThreshold = nullptr;
    QLabel* m_rvcThresholdUnit = nullptr;
    QLabel* m_rvcHysteresisLabel = nullptr;
    Vtl15CwgDoubleSpinBox* m_rvcHysteresis = nullptr;
    QLabel* m_rvcHysteresisUnit = nullptr;
    Vtl15CwgCheckBox* m_rvcWaveforms = nullptr;

    // Right column of the base group.
    Vtl15CwgCheckBox* m_phaseLogEvents = nullptr;
    QLabel* m_phaseHeader = nullptr; // label_phase
    Vtl15CwgComboBox* m_phaseUnit = nullptr;
    QLabel* m_swellLabel = nullptr;        // label_7
    QLabel* m_dipLabel = nullptr;          // label_8
    QLabel* m_interruptionLabel = nullptr; // label_11
    QLabel* m_swellSign = nullptr;
    QLabel* m_dipSign = nullptr;
    QLabel* m_interruptionSign = nullptr;
    Vtl15CwgDoubleSpinBox* m_swell = nullptr;
    Vtl15CwgDoubleSpinBox* m_dip = nullptr;
    Vtl15CwgDoubleSpinBox* m_interruption = nullptr;
    QFrame* m_separator = nullptr; // line
    QLabel* m_npeLabel = nullptr;
    Vtl15CwgDoubleSpinBox* m_npeLimit = nullptr;
    // What the N-PE limit showed right after the last load (the stored limit pulled into the
    // box's range, or the box's own value when the document held none).
    double m_loadedNpeLimitShown = qQNaN();
    QLabel* m_npeUnit = nullptr;
    QWidget* m_waveShapeAndPhaseJump = nullptr;
    Vtl15CwgCheckBox* m_waveShape = nullptr;
    Vtl::VtlSpinBox* m_waveShapeThreshold = nullptr;
    QLabel* m_waveShapeUnit = nullptr;
    QLabel* m_deadTimeLabel = nullptr;
    Vtl::VtlSpinBox* m_deadTime = nullptr;
    QLabel* m_deadTimeUnit = nullptr;
    Vtl15CwgCheckBox* m_phaseJump = nullptr;
    Vtl::VtlSpinBox* m_phaseJumpAngle = nullptr;
    QLabel* m_phaseJumpUnit = nullptr;
    Vtl15CwgCheckBox* m_waveformsAfterEvent = nullptr;
    Vtl15CwgTransientsVoltage* m_transients = nullptr;

    // Phase-to-phase and DC groups.
    Vtl15CwgCheckBox* m_phaseToPhaseAverage = nullptr;
    Vtl15CwgAggregationCheck* m_dcChecks = nullptr;
    Vtl15CwgCheckBox* m_dcLogEvents = nullptr;
    QLabel* m_dcLabel = nullptr; // DC_label
    QLabel* m_dcSign = nullptr;  // DC_unit_2
    QLabel* m_dcUnit = nullptr;  // DC_unit
    Vtl15CwgDoubleSpinBox* m_dcMax = nullptr;
    Vtl15CwgCheckBox* m_phaseToPhaseDc = nullptr;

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
