/*
 * Connects the voltage form to the aggregate, event, waveform and general settings of the current
 * measurement point. Rows set up in the constructor carry most event check boxes and limits, a
 * binder handles the rvc widgets, and the NPE limit and the transients have code of their own.
 * load copies the document into the widgets and store writes them back, skipping event groups the
 * analyzer lacks. Edits end in signalDataChanged, some after a slot has corrected dependent
 * widgets. The wave shape and phase jump boxes depend on PhaseLogEvents, which clears them when
 * switched off and gives their state back when switched on.
 */
#include "Vtl15CwvVoltageBase.h"

#include "AveragingFormater.h"
#include "RVCEventConfigurationManager.h"
#include "Vtl15CegTransientsSamplingFrequencyFormater.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsChoice.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogram.h"
#include "Vtl15CpsScaleOption.h"
#include "Vtl15CpsVoltageTransducer.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgTransientsVoltage.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>

#include <cmath>

namespace Vtl15 {

namespace {

// Threshold kinds of the voltage events.
constexpr int kInterruption = 0;
constexpr int kDip = 1;
constexpr int kSwell = 2;
// Same number as kSwell: the kind that is the swell limit of MTVoltage serves as the trigger limit
// of the DC, wave shape, phase jump and transient measures.
constexpr int kThreshold = 2;
// Used with MTWaveShape only, whose row therefore has two thresholds: the limit and the dead time.
constexpr int kHoldOffTime = 3;

constexpr int kAverage = 130;
// The L+/L- voltage of a DC mains; it has no name among the measure codes.
constexpr MeasureType kPlusMinusVoltage = MeasureType(202);
// The two waveform settings of a measure in the oscillogram settings: one for each period, one
// after an event.
constexpr int kWaveformsAfterPeriod = 0;
constexpr int kWaveformsAfterEvent = 1;
// When averagingTime(0) holds this code, load disables the choice of AveragingTime.
constexpr quint8 kHalfPeriod = 1;
// populate offers the codes 1 to 6, both ends included, and logs any other.
constexpr quint8 kFirstPeriodCode = 1;
constexpr quint8 kLastPeriodCode = 6;
constexpr int kLastSamplingFrequencyCode = 5;
// Multiplied by the voltage transducer's ratio before it goes into the speed unit text: a ratio of
// 10 gives 1000.
constexpr double kSpeedVoltage = 100.0;

// Whether the unit chosen for the measure is a plain percentage (the "% Un" option): its limits
// are then deviations shown as magnitudes beside a sign label.
bool isPercentUnitChosen(const Vtl15CpsEventOverridable& event, quint8 measure)
{
    const QList<Vtl15CpsScaleOption> options = event.unitChoice().unitOptions(measure);
    const int index = event.unitChoice().unitIndex(measure);
    // The bounds are tested first, so an index of -1 or an empty option list gives false and at()
    // is not reached.
    return index >= 0 && index < options.size()
        && options.at(index).kind() == Vtl15CpsScaleOption::Kind_Divisor;
}

// An integer box takes the range and the value of a threshold, each truncated toward zero.
void loadIntegerBox(Vtl::VtlSpinBox* box, const Vtl15CpsEventOverridable& event, int measure,
                    int kind)
{
    // The range goes in before the value, since a value set under the former range could be cut to
    // it.
    box->setRange(event.eventThresholdLimits(measure, kind, MeasureChannel_Any));
    const double value = event.eventThreshold(measure, kind, MeasureChannel_Any);
    // Converting NaN or an infinity to int is undefined, so such a threshold leaves the box as it
    // is. Otherwise the fraction is dropped: 12.9 becomes 12 and -12.9 becomes -12.
    if (std::isfinite(value))
        box->setValue(int(std::trunc(value)));
}

} // namespace

Vtl15CwvVoltageBase::Vtl15CwvVoltageBase(QWidget* parent)
    : Vtl15IwvSettings(parent)
    , m_rvc(new Vtl::RVCEventConfigurationManager(this))
{
    // The order matters: setupUi creates the widgets, setupRows hands them to the rows and the
    // binder, and connectWidgets links their signals.
    m_ui.setupUi(this);
    setupRows();
    connectWidgets();
    updateFeatureTooltips();
}

// m_rvc is also a child of this page. A QObject deleted by hand leaves its parent's child list, so
// the page does not delete it a second time.
Vtl15CwvVoltageBase::~Vtl15CwvVoltageBase()
{
    // The binder goes before the widgets it refers to.
    delete m_rvc;
}

// Gives each row its check box, its limits and the widgets that go with them. NPE_limit is in no
// row: it belongs to MTVoltage too, but on another channel, and load and store handle it by
// themselves.
void Vtl15CwvVoltageBase::setupRows()
{
    m_phaseRow.logCheckBox = m_ui.PhaseLogEvents;
    // The three phase limits are read and written on channel L1N, while the other rows use
    // MeasureChannel_Any.
    m_phaseRow.addThresholdWidget(kSwell, MeasureChannel_L1N, m_ui.PhaseSwell_L);
    m_phaseRow.addThresholdWidget(kDip, MeasureChannel_L1N, m_ui.PhaseDip_L);
    m_phaseRow.addThresholdWidget(kInterruption, MeasureChannel_L1N, m_ui.PhaseInterruptions_L);
    m_phaseRow.unitCombo = m_ui.PhasicVoltageUnit;
    m_phaseRow.dependentWidgets << m_ui.PhaseSwellSign << m_ui.PhaseDipSign
                                << m_ui.PhaseInterruptionsSign << m_ui.label_7 << m_ui.label_8
                                << m_ui.label_11 << m_ui.label_phase;

    m_dcRow.logCheckBox = m_ui.voltageDCLogEvents;
    m_dcRow.addThresholdWidget(kThreshold, MeasureChannel_Any, m_ui.voltageDC_max);
    m_dcRow.dependentWidgets << m_ui.DC_label << m_ui.DC_unit << m_ui.DC_unit_2;

    // The limit and the dead time are two thresholds of one measure and share one check box. Their
    // boxes take integers, so load also passes them through loadIntegerBox.
    m_waveShapeRow.logCheckBox = m_ui.WaveShapeCheckBox;
    m_waveShapeRow.addThresholdWidget(kThreshold, MeasureChannel_Any, m_ui.WaveShapeSpinBox);
    m_waveShapeRow.addThresholdWidget(kHoldOffTime, MeasureChannel_Any, m_ui.DeadTimeSpinBox);
    m_waveShapeRow.dependentWidgets << m_ui.WaveShapeDeadTimeLabel << m_ui.WaveShapeUnit
                                    << m_ui.DeadTimeUnit;

    m_phaseJumpRow.logCheckBox = m_ui.PhaseJumpCheckBox;
    m_phaseJumpRow.addThresholdWidget(kThreshold, MeasureChannel_Any, m_ui.PhaseJumpAngleSpinBox);
    m_phaseJumpRow.dependentWidgets << m_ui.PhaseJumpUnit;

    m_rvc->setWidgets(m_ui.rvc_onoff, m_ui.rvc_threshold, m_ui.rvc_hysteresis,
                      m_ui.rvc_waveforms_onoff);
}

// Plain edits are forwarded to signalDataChanged, which leads to slotChanged(). Widgets that
// affect others go to a slot first, and that slot emits signalDataChanged once the others are
// adjusted.
void Vtl15CwvVoltageBase::connectWidgets()
{
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvVoltageBase::slotChanged));
    for (Vtl::VtlSpinBox* box :
         {m_ui.WaveShapeSpinBox, m_ui.DeadTimeSpinBox, m_ui.PhaseJumpAngleSpinBox})
        connect(box, &Vtl::VtlSpinBox::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    connect(m_ui.AveragingTime, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgDoubleSpinBox* box : {m_ui.NPE_limit, m_ui.voltageDC_max, m_ui.PhaseSwell_L})
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    connect(m_ui.frame_TransientsVoltage, &Vtl15CwgTransientsVoltage::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgAggregationCheck* check : {m_ui.phaseCheckBoxes, m_ui.voltageDCCheckBoxes})
        connect(check, &Vtl15CwgAggregationCheckPrivate::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    // The slots are named after the box they correct, not the one that was edited: a change of the
    // interruption limit may move the dip limit, and the reverse. Neither box is forwarded
    // directly, so that no uncorrected pair is announced.
    connect(m_ui.PhaseInterruptions_L, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwvVoltageBase::slotDataCorrectPhaseDip);
    connect(m_ui.PhaseDip_L, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwvVoltageBase::slotDataCorrectPhaseInterruptions);
    for (Vtl15CwgCheckBox* box :
         {m_ui.WaveShapeCheckBox, m_ui.PhaseJumpCheckBox, m_ui.LogWaveformsAfterEachPeriod,
          m_ui.voltageDCLogEvents, m_ui.LogWaveformsAfterEvent, m_ui.PhaseToPhaseAvg,
          m_ui.phaseToPhaseDCVoltage})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvVoltageBase::slotChanged));
    connect(m_ui.PhasicVoltageUnit, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15CwvVoltageBase::slotViewChanged);
    // Not in the list above, because switching this box off must first remember the state of the
    // wave shape and phase jump boxes, which slotChanged(int) would just clear.
    connect(m_ui.PhaseLogEvents, &QCheckBox::stateChanged, this, &Vtl15CwvVoltageBase::logEvents);
    connect(m_rvc, &Vtl::RVCEventConfigurationManager::dataChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
}

void Vtl15CwvVoltageBase::retranslate()
{
    m_ui.retranslateUi(this);
    m_ui.frame_TransientsVoltage->retranslateUi();
    for (Vtl15CwgAggregationCheck* check : {m_ui.phaseCheckBoxes, m_ui.voltageDCCheckBoxes})
        check->retranslateUi();
    // Comes last because retranslateUi rewrites the form's texts, while load picks titles by the
    // mains type and populate picks the waveform label by the analyzer.
    refresh();
}

void Vtl15CwvVoltageBase::showEvent(QShowEvent*)
{
    setFocus(Qt::OtherFocusReason);
    refresh();
}

// With no analyzer features at hand the answer is false, so the page treats the feature as
// unsupported. The three queries below follow the same rule.
bool Vtl15CwvVoltageBase::supportsRmsHalfLogging() const
{
    const Vtl15ImgAnalyzerFeatures* features = analyzerSpecs();
    return features && features->logsHalfPeriodRmsWithWaveforms();
}

bool Vtl15CwvVoltageBase::supportsTransients() const
{
    const Vtl15ImgAnalyzerFeatures* features = analyzerSpecs();
    return features && features->hasTransientSettings();
}

bool Vtl15CwvVoltageBase::supportsWaveShape() const
{
    const Vtl15ImgAnalyzerFeatures* features = analyzerSpecs();
    return features && features->hasWaveShapeEvents();
}

bool Vtl15CwvVoltageBase::supportsPhaseJumps() const
{
    const Vtl15ImgAnalyzerFeatures* features = analyzerSpecs();
    return features && features->hasPhaseJumpEvents();
}

void Vtl15CwvVoltageBase::updateFeatureTooltips()
{
    const QString unsupported = QCoreApplication::translate(
        "Vtl15CwvVoltageBase", "Feature not supported by chosen analyzer");
    // Both features share one container, so the hint appears only when neither is supported. An
    // empty string removes a hint left from another analyzer.
    m_ui.WaveShapeAndPhaseJumpWidget->setToolTip(
        supportsWaveShape() || supportsPhaseJumps() ? QString() : unsupported);
    m_ui.frame_TransientsVoltage->setToolTip(supportsTransients() ? QString() : unsupported);
}

// Fills the two code lists from the point's choices. It must run before load, which looks up the
// stored codes among these items.
void Vtl15CwvVoltageBase::populate()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_ui.AveragingTime->clear();
    // Each item carries its code: a code that cannot be named is skipped and must not shift the
    // codes of the items after it.
    for (quint8 code : point.choice().shortAveragingTimes()) {
        // For codes 2, 9 and 3, the 9 is logged and the items at index 0 and 1 carry 2 and 3, so
        // findData(3) still finds the right one.
        if (code >= kFirstPeriodCode && code <= kLastPeriodCode)
            m_ui.AveragingTime->addItem(Reports::AveragingFormater::toText(code), int(code));
        else
            qWarning() << "value not handled in switch:" << code;
    }

    m_ui.LogWaveformsAfterEvent->setText(
        supportsRmsHalfLogging()
            ? QCoreApplication::translate("Vtl15CwvVoltageBase", "Log waveforms and RMS 1/2")
            : QCoreApplication::translate("Vtl15CwvVoltageBase", "Log waveforms"));

    Vtl15CwgComboBox* frequencies = m_ui.frame_TransientsVoltage->frequencyComboBox();
    m_ui.frame_TransientsVoltage->clearFrequencies();
    for (int code : point.choice().transientsSamplingFrequencies()) {
        // Code 0 is valid here, unlike for the averaging times. Without a combo box each code ends
        // in the warning.
        if (code >= 0 && code <= kLastSamplingFrequencyCode && frequencies != nullptr)
            frequencies->addItem(Vtl15CegTransientsSamplingFrequencyFormater::numberText(code),
                                 code);
        else
            qWarning() << "value not handled in switch:" << code;
    }
}

// For an analyzer without transients the frame is disabled and keeps its former contents.
// storeTransients makes the same check, so these leftovers do not reach the document.
void Vtl15CwvVoltageBase::loadTransients()
{
    const bool supported = supportsTransients();
    m_ui.frame_TransientsVoltage->setEnabled(supported);
    if (!supported)
        return;
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsEvent& event = point.event();
    const int code = point.additional().transientsSamplingFrequency();
    Vtl15CwgComboBox* frequencies = m_ui.frame_TransientsVoltage->frequencyComboBox();
    // findData gives -1 for a code that is not in the list, and a missing combo box is treated
    // alike.
    m_ui.frame_TransientsVoltage->setFrequencyIndex(frequencies ? frequencies->findData(code) : -1);
    // Any method other than 0 shows as detection by speed; storeTransients writes back 1 or 0.
    m_ui.frame_TransientsVoltage->setDetectionBySpeed(point.additional().transientsDetectionMethod()
                                                      != 0);
    const DiscreteRange& range =
        event.eventThresholdLimits(MTVoltageTransient, kThreshold, MeasureChannel_Any);
    // Range and step precede the value, so that the value meets the limits that belong to it. A
    // threshold that is not finite leaves the shown value alone.
    m_ui.frame_TransientsVoltage->setThresholdRange(range.minimum(), range.maximum());
    m_ui.frame_TransientsVoltage->setThresholdSingleStep(range.step());
    const double threshold =
        event.eventThreshold(MTVoltageTransient, kThreshold, MeasureChannel_Any);
    if (std::isfinite(threshold))
        m_ui.frame_TransientsVoltage->setThresholdValue(threshold);
    // The unit text depends on both the sampling frequency code and the transducer ratio, so it is
    // rebuilt on each load.
    m_ui.frame_TransientsVoltage->setSpeedUnitText(
        Vtl15CegTransientsSamplingFrequencyFormater::dvdtTitle(
            code, kSpeedVoltage * point.general().voltageTransducer().ratio()));
    const bool logged = event.isEventChecked(MTVoltageTransient);
    m_ui.frame_TransientsVoltage->setLogEvents(logged);
    m_ui.frame_TransientsVoltage->setDetectionEnabled(logged);
    m_ui.frame_TransientsVoltage->setLogWaveforms(
        point.oscillogram().isChecked(kWaveformsAfterEvent, MTVoltageTransient));
}

// Shows the current point. The order counts in places: the phase row comes before the boxes that
// depend on its check box, and ranges come before values.
void Vtl15CwvVoltageBase::load()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    const Vtl15CpsEvent& event = point.event();
    const Vtl15CpsOscillogram& oscillogram = point.oscillogram();

    loadTransients();

    // A mains with a neutral is measured phase to neutral, otherwise phase to phase. This picks
    // the titles and the L-N or L-L label, and hides the NPE limit where there is no neutral.
    const bool neutral = Vtl15CpsGeneral::mainsTypeHasNeutral(general.mainsType());
    m_ui.baseGroupBox->setTitle(
        neutral ? QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase voltage")
                : QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase-to-phase voltage"));
    m_ui.voltageDC_groupBox->setTitle(
        neutral ? QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase voltage DC")
                : QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase-to-phase voltage DC"));
    m_ui.label_phase->setText(neutral ? QStringLiteral("L-N") : QStringLiteral("L-L"));
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.NPE_label), static_cast<QWidget*>(m_ui.NPE_limit),
          static_cast<QWidget*>(m_ui.NPE_unit)})
        widget->setVisible(neutral);
    m_ui.line->setVisible(false);

    // If the point offers no phase-to-phase source, the whole group is hidden. If the source is
    // forced, its box stays visible but cannot be changed.
    const bool phaseToPhase = aggregate.isSourceAvailable(MTVoltagePhaseToPhase, kAverage);
    m_ui.additionalGroupBox->setVisible(phaseToPhase);
    m_ui.phaseCheckBoxes->load(aggregate, MTVoltage);
    m_ui.PhaseToPhaseAvg->setEnabled(phaseToPhase
                                     && !aggregate.isSourceForced(MTVoltagePhaseToPhase, kAverage));
    m_ui.PhaseToPhaseAvg->setChecked(aggregate.isCheckedForSource(MTVoltagePhaseToPhase, kAverage));

    m_phaseRow.load(event, MTVoltage);
    m_waveShapeRow.load(event, MTWaveShape);
    m_phaseJumpRow.load(event, MTPhaseJump);
    // Both calls read PhaseLogEvents, so they follow the load of the phase row, and they have the
    // last word on whether their boxes are enabled.
    updateWaveShapeCheckBox();
    updatePhaseJumpCheckBox();

    const bool signs = isPercentUnitChosen(event, MTVoltage);
    for (QLabel* sign : {m_ui.PhaseSwellSign, m_ui.PhaseDipSign, m_ui.PhaseInterruptionsSign})
        sign->setVisible(signs);

    m_ui.LogWaveformsAfterEachPeriod->setEnabled(
        oscillogram.isAvailable(kWaveformsAfterPeriod, MTVoltage));
    m_ui.LogWaveformsAfterEachPeriod->setChecked(
        oscillogram.isChecked(kWaveformsAfterPeriod, MTVoltage));
    // A forced setting is shown but locked. The box after each period above depends on
    // availability alone.
    m_ui.LogWaveformsAfterEvent->setEnabled(
        oscillogram.isAvailable(kWaveformsAfterEvent, MTVoltage)
        && !oscillogram.isForced(kWaveformsAfterEvent, MTVoltage));
    m_ui.LogWaveformsAfterEvent->setChecked(oscillogram.isChecked(kWaveformsAfterEvent, MTVoltage));

    // A stored code missing from the list gives index -1, that is no current item, and store then
    // leaves the code untouched.
    m_ui.AveragingTime->setCurrentIndex(
        m_ui.AveragingTime->findData(int(general.voltageAveragingTime())));
    const bool periodChoosable = general.averagingTime(0) != kHalfPeriod;
    m_ui.AveragingTime->setEnabled(periodChoosable);
    m_ui.labelAveragingTime->setEnabled(periodChoosable);

    m_ui.voltageDCCheckBoxes->load(aggregate, MTVoltageDC);
    m_dcRow.load(event, MTVoltageDC);
    m_ui.phaseToPhaseDCVoltage->setChecked(
        aggregate.isCheckedForSource(kPlusMinusVoltage, kAverage));

    // Visibility was settled above by the neutral; this decides whether the limit can be used,
    // which takes both logged voltage events and the NPE voltage enabled in the general settings.
    const bool npe = event.isEventChecked(MTVoltage) && general.isNpeVoltageEnabled();
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.NPE_label), static_cast<QWidget*>(m_ui.NPE_limit),
          static_cast<QWidget*>(m_ui.NPE_unit)})
        widget->setEnabled(npe);
    m_ui.NPE_limit->setRange(event.eventThresholdLimits(MTVoltage, kSwell, MeasureChannel_NPE));
    const double npeLimit = event.eventThreshold(MTVoltage, kSwell, MeasureChannel_NPE);
    if (std::isfinite(npeLimit))
        m_ui.NPE_limit->setValue(npeLimit);
    // Taken from the box after it was filled, not from the document, because the box may show
    // something else. A stored 130 in a box that ends at 115 shows 115; while it still reads 115,
    // store leaves the 130 alone.
    m_loadedNpeLimitShown = m_ui.NPE_limit->value();

    loadIntegerBox(m_ui.WaveShapeSpinBox, event, MTWaveShape, kThreshold);
    loadIntegerBox(m_ui.DeadTimeSpinBox, event, MTWaveShape, kHoldOffTime);
    loadIntegerBox(m_ui.PhaseJumpAngleSpinBox, event, MTPhaseJump, kThreshold);
    // Must follow the three integer loads, which set the boxes after the rows were loaded, so that
    // the rows take note of what is finally shown.
    m_waveShapeRow.noteUnloadedShown();
    m_phaseJumpRow.noteUnloadedShown();

    updateFeatureTooltips();
    // The binder gets its values from the point and its ranges from the event settings.
    const Vtl::RVCEventPointSettings rvc(point);
    m_rvc->load(rvc);
    m_rvc->updateRanges(event);
}

// Counterpart of loadTransients. Without a selected frequency the stored code is kept, and a
// threshold that is not finite is not written.
void Vtl15CwvVoltageBase::storeTransients()
{
    if (!supportsTransients())
        return;
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CwgComboBox* frequencies = m_ui.frame_TransientsVoltage->frequencyComboBox();
    const QVariant code = frequencies ? frequencies->currentData() : QVariant();
    if (code.isValid())
        point.additional().setTransientsSamplingFrequency(code.toInt());
    point.additional().setTransientsDetectionMethod(
        m_ui.frame_TransientsVoltage->isDetectionBySpeed() ? 1 : 0);
    point.event().setEventChecked(MTVoltageTransient, m_ui.frame_TransientsVoltage->isLogEvents());
    // Follows setEventChecked, since waveforms after an event can be logged only for an event that
    // is logged.
    point.oscillogram().setChecked(kWaveformsAfterEvent, MTVoltageTransient,
                                   m_ui.frame_TransientsVoltage->isLogWaveforms());
    const double threshold = m_ui.frame_TransientsVoltage->thresholdValue();
    if (std::isfinite(threshold))
        point.event().setEventThreshold(MTVoltageTransient, kThreshold, MeasureChannel_Any,
                                        threshold);
}

// Writes the whole page whichever widget changed. Values the widgets cannot represent are left as
// stored, and the waveforms after events come last.
void Vtl15CwvVoltageBase::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsAggregate& aggregate = point.aggregate();
    Vtl15CpsEvent& event = point.event();
    Vtl15CpsOscillogram& oscillogram = point.oscillogram();

    m_ui.phaseCheckBoxes->store(aggregate, MTVoltage);
    m_ui.voltageDCCheckBoxes->store(aggregate, MTVoltageDC);
    aggregate.setChecked(MTVoltagePhaseToPhase, kAverage, m_ui.PhaseToPhaseAvg->isChecked());
    aggregate.setChecked(kPlusMinusVoltage, kAverage, m_ui.phaseToPhaseDCVoltage->isChecked());
    oscillogram.setChecked(kWaveformsAfterPeriod, MTVoltage,
                           m_ui.LogWaveformsAfterEachPeriod->isChecked());

    // Without a current item (an empty list, or a stored code it lacks) the stored code stays.
    const QVariant code = m_ui.AveragingTime->currentData();
    if (code.isValid())
        point.general().setVoltageAveragingTime(quint8(code.toInt()));

    m_phaseRow.store(event, MTVoltage);
    // A limit the analyzer holds none of, or one outside the box's range, stays as stored
    // until the user enters another.
    if (m_ui.NPE_limit->value() != m_loadedNpeLimitShown)
        event.setEventThreshold(MTVoltage, kSwell, MeasureChannel_NPE, m_ui.NPE_limit->value());
    m_rvc->store(Vtl::RVCEventPointSettings(point));
    storeTransients();
    m_dcRow.store(event, MTVoltageDC);
    // The document keeps its wave shape and phase jump settings when the analyzer supports
    // neither; each is tested separately, so one can be stored without the other.
    if (supportsWaveShape())
        m_waveShapeRow.store(event, MTWaveShape);
    if (supportsPhaseJumps())
        m_phaseJumpRow.store(event, MTPhaseJump);

    // Waveforms after an event can be logged only for an event that is logged: written once the
    // events are, so that switching an event on and the waveforms in one go keeps both.
    for (int measure : {MTVoltage, MTWaveShape, MTPhaseJump})
        oscillogram.setChecked(kWaveformsAfterEvent, measure,
                               m_ui.LogWaveformsAfterEvent->isChecked());
}

void Vtl15CwvVoltageBase::updateEditable()
{
    const bool editable = isEditable();
    m_phaseRow.updateEditable(editable);
    m_dcRow.updateEditable(editable);
    m_waveShapeRow.updateEditable(editable);
    m_phaseJumpRow.updateEditable(editable);
    // These widgets belong to no row: the NPE limit stands alone and the rvc widgets are held by
    // the binder, so each is switched here.
    for (Vtl15CwgDoubleSpinBox* box : {m_ui.NPE_limit, m_ui.rvc_threshold, m_ui.rvc_hysteresis})
        box->setEditable(editable);
    for (Vtl15CwgCheckBox* box :
         {m_ui.LogWaveformsAfterEvent, m_ui.LogWaveformsAfterEachPeriod, m_ui.PhaseToPhaseAvg,
          m_ui.phaseToPhaseDCVoltage, m_ui.rvc_onoff, m_ui.rvc_waveforms_onoff})
        box->setInteractive(editable);
    m_ui.AveragingTime->setInteractive(editable);
    for (Vtl15CwgAggregationCheck* check : {m_ui.phaseCheckBoxes, m_ui.voltageDCCheckBoxes})
        check->setInteractive(editable);
    m_ui.frame_TransientsVoltage->setEditable(editable);
}

// Runs for a click on any of the check boxes linked to it, so the new state is not used and
// PhaseLogEvents is read instead. Without logged phase events neither wave shape nor phase jump
// may stay ticked.
void Vtl15CwvVoltageBase::slotChanged(int iParameter)
{
    Q_UNUSED(iParameter)
    if (!m_ui.PhaseLogEvents->isChecked()) {
        // One store for the whole change, below.
        const QSignalBlocker waveShapeBlocker(m_ui.WaveShapeCheckBox);
        // Unblocked, each setChecked that changes a box would call this slot again through
        // stateChanged and announce the change more than once.
        const QSignalBlocker phaseJumpBlocker(m_ui.PhaseJumpCheckBox);
        m_ui.WaveShapeCheckBox->setChecked(false);
        m_ui.PhaseJumpCheckBox->setChecked(false);
    }
    emit signalDataChanged();
}

void Vtl15CwvVoltageBase::slotViewChanged()
{
    document().currentMeasurementPoint().event().unitChoice().setUnitIndex(
        MTVoltage, m_ui.PhasicVoltageUnit->currentIndex());
    // The spin boxes still show the limits in the unit chosen before: reload them at once, so
    // that the next store does not read them in the new unit.
    refresh();
}

// Keeps the interruption limit from exceeding the dip limit after an interruption edit. With a dip
// of 10, an interruption raised to 12 pulls the dip up to 12. If the dip box then signals in turn,
// the opposite slot finds equal values and moves nothing.
void Vtl15CwvVoltageBase::slotDataCorrectPhaseDip()
{
    if (m_ui.PhaseDip_L->value() < m_ui.PhaseInterruptions_L->value())
        m_ui.PhaseDip_L->setValue(m_ui.PhaseInterruptions_L->value());
    emit signalDataChanged();
}

// The same rule after a dip edit: with an interruption of 12, a dip lowered to 10 pulls the
// interruption down to 10, so the limit just edited wins.
void Vtl15CwvVoltageBase::slotDataCorrectPhaseInterruptions()
{
    if (m_ui.PhaseInterruptions_L->value() > m_ui.PhaseDip_L->value())
        m_ui.PhaseInterruptions_L->setValue(m_ui.PhaseDip_L->value());
    emit signalDataChanged();
}

// Switches the dependent boxes along with PhaseLogEvents. With wave shape ticked and phase jump
// not, switching off remembers true and false and clears both; switching on again ticks wave shape
// only.
void Vtl15CwvVoltageBase::logEvents(int iState)
{
    // A reload sets the box from the document: nothing to remember or give back then.
    if (signalsBlocked())
        return;
    if (iState == Qt::Unchecked) {
        // Read before the boxes are cleared below, or the remembered state would be false each
        // time.
        m_waveShapeRemembered = m_ui.WaveShapeCheckBox->isChecked();
        m_phaseJumpRemembered = m_ui.PhaseJumpCheckBox->isChecked();
        // One store for the whole change, below.
        const QSignalBlocker waveShapeBlocker(m_ui.WaveShapeCheckBox);
        const QSignalBlocker phaseJumpBlocker(m_ui.PhaseJumpCheckBox);
        m_ui.WaveShapeCheckBox->setChecked(false);
        m_ui.PhaseJumpCheckBox->setChecked(false);
        // Marks the remembered states as waiting; the update calls use them up once PhaseLogEvents
        // is ticked again.
        m_waveShapeRestorePending = true;
        m_phaseJumpRestorePending = true;
    }
    updateWaveShapeCheckBox();
    updatePhaseJumpCheckBox();
    emit signalDataChanged();
}

// Lets the box be used only while phase events are logged and gives back its remembered state.
// Without analyzer support it changes nothing, and a pending restore stays pending.
void Vtl15CwvVoltageBase::updateWaveShapeCheckBox()
{
    if (!supportsWaveShape())
        return;
    const bool events = m_ui.PhaseLogEvents->isChecked();
    m_ui.WaveShapeCheckBox->setEnabled(events);
    if (events && m_waveShapeRestorePending) {
        // Quiet, because logEvents announces the whole change once afterwards.
        const QSignalBlocker blocker(m_ui.WaveShapeCheckBox);
        m_ui.WaveShapeCheckBox->setChecked(m_waveShapeRemembered);
        // The state is given back once only. Left set, the flag would make each later load
        // overwrite the box with the remembered state instead of the document's.
        m_waveShapeRestorePending = false;
    }
}

// Works as updateWaveShapeCheckBox does, but with its own support check, remembered state and
// flag, since an analyzer may offer one feature without the other.
void Vtl15CwvVoltageBase::updatePhaseJumpCheckBox()
{
    if (!supportsPhaseJumps())
        return;
    const bool events = m_ui.PhaseLogEvents->isChecked();
    m_ui.PhaseJumpCheckBox->setEnabled(events);
    if (events && m_phaseJumpRestorePending) {
        const QSignalBlocker blocker(m_ui.PhaseJumpCheckBox);
        m_ui.PhaseJumpCheckBox->setChecked(m_phaseJumpRemembered);
        m_phaseJumpRestorePending = false;
    }
}

} // namespace Vtl15
