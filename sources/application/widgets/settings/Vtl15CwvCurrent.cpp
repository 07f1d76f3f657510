/*
 * Moves the current-related settings of the current measurement point between the document and the
 * page. populate fills the list of calculation periods and words the waveform check box for the
 * analyzer model, load shows the stored values and then narrows what is enabled, and store writes
 * the page back. Four event rows each couple a log check box with its limit boxes and labels, so
 * load, store and updateEditable hand the event part to them. Switching phase events on makes
 * store tick the waveform box, which can set off a second store inside the first.
 */
#include "Vtl15CwvCurrent.h"

#include "AveragingFormater.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsChoice.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogram.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QLabel>

namespace Vtl15 {

namespace {

// Threshold types; together with a channel they form the key under which a row finds a limit box.
constexpr int kLowerLimit = 1;
constexpr int kUpperLimit = 2;
constexpr int kWaveformsAfterPeriod = 0;
constexpr int kWaveformsAfterEvent = 1;
constexpr quint8 kHalfPeriod = 1;
constexpr quint8 kDcClamps = 3;

// The min/max calculation periods offered for the current (codes 1 to 6).
QList<quint8> currentAveragingTimes(const Vtl15CpsMeasurementPoint& point)
{
    return point.choice().shortAveragingTimes();
}

} // namespace

// Support is decided by exclusion: a null model, an empty name or a name starting with one of the
// two prefixes gives false, and other names give true. A model newly added to the catalogue
// therefore counts as supporting RMS 1/2 until its prefix is listed here.
bool Vtl15CwvCurrent::supportsRmsHalfLogging(const Vtl15IpsAnalyzerCapabilities* model)
{
    if (model == nullptr)
        return false;
    const QString name = Vtl15CmgModelCatalogue::instance().moduleName(model);
    return !name.isEmpty() && !name.startsWith(QLatin1String("OQT-R18"))
        && !name.startsWith(QLatin1String("OQT-R26"));
}

Vtl15CwvCurrent::Vtl15CwvCurrent(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    m_ui.setupUi(this);
    // Not interactive until the page knows whether the settings may be edited.
    m_ui.AveragingTime->setInteractive(false);

    // The phase row has four keys, a lower and an upper limit for L1 and for N. Keys must differ
    // within a row, because addThresholdWidget keeps the first box under a key and ignores a later
    // one.
    m_phaseRow.logCheckBox = m_ui.PhaseLogEvents;
    m_phaseRow.addThresholdWidget(kLowerLimit, MeasureChannel_L1,
                                  m_ui.PhaseLMinMax->minimumSpinBox());
    m_phaseRow.addThresholdWidget(kUpperLimit, MeasureChannel_L1,
                                  m_ui.PhaseLMinMax->maximumSpinBox());
    m_phaseRow.addThresholdWidget(kLowerLimit, MeasureChannel_N,
                                  m_ui.PhaseNMinMax->minimumSpinBox());
    m_phaseRow.addThresholdWidget(kUpperLimit, MeasureChannel_N,
                                  m_ui.PhaseNMinMax->maximumSpinBox());
    m_phaseRow.dependentWidgets << m_ui.label_9 << m_ui.label_12 << m_ui.label_7 << m_ui.label_8
                                << m_ui.label << m_ui.label_2;
    m_dcRow.logCheckBox = m_ui.CurrentDCLogEvents;
    m_dcRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_ui.CurrentDCEventsMax);
    m_dcRow.dependentWidgets << m_ui.label_223 << m_ui.label_224 << m_ui.label_225;
    m_crestRow.logCheckBox = m_ui.CrestFactorLogEvents;
    m_crestRow.addThresholdWidget(kLowerLimit, MeasureChannel_Any,
                                  m_ui.CrestFactorEventsMinMax->minimumSpinBox());
    m_crestRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any,
                                  m_ui.CrestFactorEventsMinMax->maximumSpinBox());
    m_crestRow.dependentWidgets << m_ui.label_121 << m_ui.label_122;
    m_unbalanceRow.logCheckBox = m_ui.AsymmetryLogEvents;
    // The widget is named Min, but it is registered as the upper limit and is loaded and stored as
    // such.
    m_unbalanceRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_ui.AsymmetryEventsMin);
    m_unbalanceRow.dependentWidgets << m_ui.label_221 << m_ui.label_222;

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvCurrent::slotChanged));
    // Aggregations, limits and values report through signalDataChanged and the connection above;
    // the check boxes further down go straight to the int overload, since stateChanged carries the
    // state.
    for (Vtl15CwgAggregationCheck* aggregation :
         {m_ui.PhaseCurrentCheckBoxes, m_ui.CurrentDCCheckBoxes, m_ui.CrestFactorCheckBoxes,
          m_ui.AsymmetryFactorCheckBoxes})
        connect(aggregation, &Vtl15CwgAggregationCheck::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgMinMax* limits :
         {m_ui.PhaseLMinMax, m_ui.PhaseNMinMax, m_ui.CrestFactorEventsMinMax})
        connect(limits, &Vtl15CwgMinMax::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    connect(m_ui.AveragingTime, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgDoubleSpinBox* box : {m_ui.CurrentDCEventsMax, m_ui.AsymmetryEventsMin})
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgCheckBox* box :
         {m_ui.LogWaveformsAfterEachPeriod, m_ui.PhaseLogEvents, m_ui.LogWaveformsAfterEvent,
          m_ui.CurrentDCLogEvents, m_ui.CrestFactorLogEvents, m_ui.AsymmetryLogEvents})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvCurrent::slotChanged));
}

void Vtl15CwvCurrent::retranslate()
{
    m_ui.retranslateUi(this);
    // The period items and the waveform box's final text are built in populate rather than by the
    // form, so they follow the language only when populate runs again.
    refresh();
}

void Vtl15CwvCurrent::showEvent(QShowEvent* event)
{
    Vtl15IwvSettings::showEvent(event);
    refresh();
}

void Vtl15CwvCurrent::populate()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_ui.AveragingTime->clear();
    // Each item carries its code: a code that cannot be named is skipped and must not shift
    // the codes of the items after it.
    for (quint8 code : currentAveragingTimes(point)) {
        // Given codes 2, 9 and 4, the list gets two items with data 2 and 4, and index 1 still
        // yields code 4.
        if (code >= 1 && code <= 6)
            m_ui.AveragingTime->addItem(Reports::AveragingFormater::toText(code), int(code));
        else
            qWarning() << "value not handled in switch:" << code;
    }
    m_ui.LogWaveformsAfterEvent->setText(
        supportsRmsHalfLogging(point.general().analyzer())
            ? QCoreApplication::translate("Vtl15CwvCurrent", "Log waveforms and RMS 1/2")
            : QCoreApplication::translate("Vtl15CwvCurrent", "Log waveforms"));
}

void Vtl15CwvCurrent::load()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    const Vtl15CpsEvent& event = point.event();
    const Vtl15CpsGeneral& general = point.general();
    const Vtl15CpsOscillogram& oscillogram = point.oscillogram();

    m_ui.PhaseCurrentCheckBoxes->load(aggregate, MTCurrent);
    m_ui.CurrentDCCheckBoxes->load(aggregate, MTCurrentDC);
    m_ui.CrestFactorCheckBoxes->load(aggregate, MTCurrentCF);
    m_ui.AsymmetryFactorCheckBoxes->load(aggregate, MTCurrentUnbalanceZero);
    // The rows know nothing of the neutral setting when they enable their limit boxes, so the
    // neutral rule below has to come after them.
    m_phaseRow.load(event, MTCurrent);
    m_dcRow.load(event, MTCurrentDC);
    m_crestRow.load(event, MTCurrentCF);
    m_unbalanceRow.load(event, MTCurrentUnbalanceZero);

    m_ui.LogWaveformsAfterEachPeriod->setEnabled(
        oscillogram.isAvailable(kWaveformsAfterPeriod, MTCurrent));
    m_ui.LogWaveformsAfterEachPeriod->setChecked(
        oscillogram.isChecked(kWaveformsAfterPeriod, MTCurrent));
    m_ui.LogWaveformsAfterEvent->setEnabled(
        oscillogram.isAvailable(kWaveformsAfterEvent, MTCurrent));
    m_ui.LogWaveformsAfterEvent->setChecked(oscillogram.isChecked(kWaveformsAfterEvent, MTCurrent));

    // findData gives -1 for a code missing from the list, which leaves the combo box without a
    // current item.
    m_ui.AveragingTime->setCurrentIndex(
        m_ui.AveragingTime->findData(int(general.currentAveragingTime())));
    const bool periodChoosable = general.averagingTime(0) != kHalfPeriod;
    m_ui.AveragingTime->setEnabled(periodChoosable);
    m_ui.labelAveragingTime->setEnabled(periodChoosable);

    const bool neutral = general.isNCurrentEnabled();
    // The row's state is combined with the neutral flag: with events checked and N current off,
    // the N boxes are disabled; with events unchecked they stay disabled even if N current is on.
    for (Vtl15CwgDoubleSpinBox* box :
         {m_ui.PhaseNMinMax->minimumSpinBox(), m_ui.PhaseNMinMax->maximumSpinBox()})
        box->setEnabled(box->isEnabled() && neutral);
    // store does not look at this state and writes the DC settings whatever the clamps type.
    m_ui.CurrentDC_groupBox->setEnabled(general.clampsType() == kDcClamps);
}

void Vtl15CwvCurrent::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsAggregate& aggregate = point.aggregate();
    Vtl15CpsEvent& event = point.event();

    m_ui.PhaseCurrentCheckBoxes->store(aggregate, MTCurrent);
    m_ui.CurrentDCCheckBoxes->store(aggregate, MTCurrentDC);
    m_ui.CrestFactorCheckBoxes->store(aggregate, MTCurrentCF);
    m_ui.AsymmetryFactorCheckBoxes->store(aggregate, MTCurrentUnbalanceZero);

    // Must be worked out before the phase row is stored: that store sets the event flag, after
    // which the comparison could no longer detect the change. It is true only on the step from
    // stored off to box on, so a user who later unticks the waveform box is not overruled.
    const bool eventsSwitchedOn =
        m_ui.PhaseLogEvents->isChecked() && !event.isEventChecked(MTCurrent);
    // A row skips a limit whose box still shows what was loaded, so a stored value outside the
    // box's range is not replaced by its clamped display.
    m_phaseRow.store(event, MTCurrent);
    m_dcRow.store(event, MTCurrentDC);
    m_crestRow.store(event, MTCurrentCF);
    m_unbalanceRow.store(event, MTCurrentUnbalanceZero);

    point.oscillogram().setChecked(kWaveformsAfterPeriod, MTCurrent,
                                   m_ui.LogWaveformsAfterEachPeriod->isChecked());
    // Checking the box runs a nested store and refresh of the page (its change signal reaches
    // the page at once); the event is already stored then, so nothing more is switched on.
    if (eventsSwitchedOn)
        m_ui.LogWaveformsAfterEvent->setChecked(true);
    point.oscillogram().setChecked(kWaveformsAfterEvent, MTCurrent,
                                   m_ui.LogWaveformsAfterEvent->isChecked());

    // Without a current item (an empty list, or a stored code it lacks) the stored code stays.
    const QVariant code = m_ui.AveragingTime->currentData();
    if (code.isValid())
        point.general().setCurrentAveragingTime(quint8(code.toInt()));
}

void Vtl15CwvCurrent::updateEditable()
{
    const bool editable = isEditable();
    // Editing rights are applied separately from the enabled state, which load derives from the
    // document.
    for (EventRow* row : {&m_phaseRow, &m_dcRow, &m_crestRow, &m_unbalanceRow})
        row->updateEditable(editable);
    for (Vtl15CwgAggregationCheck* aggregation :
         {m_ui.PhaseCurrentCheckBoxes, m_ui.CurrentDCCheckBoxes, m_ui.CrestFactorCheckBoxes,
          m_ui.AsymmetryFactorCheckBoxes})
        aggregation->setInteractive(editable);
    m_ui.LogWaveformsAfterEachPeriod->setInteractive(editable);
    m_ui.LogWaveformsAfterEvent->setInteractive(editable);
    m_ui.AveragingTime->setInteractive(editable);
}

} // namespace Vtl15
