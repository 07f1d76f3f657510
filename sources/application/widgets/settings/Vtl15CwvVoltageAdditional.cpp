/*
 * Binds the form's widgets to the current measurement point in both directions. setupRows fills
 * m_rows once in the constructor; load, store and updateEditable then walk those rows, with load
 * and store taking each row's measure from kRowMeasures at the same index. Recorded quantities go
 * to the point's aggregate settings, logged events and their limits to its event settings. Edits
 * end in signalDataChanged or slotChanged, while a new frequency unit goes through
 * slotViewChanged, which reloads the limits.
 */
#include "Vtl15CwvVoltageAdditional.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsScaleOption.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>

namespace Vtl15 {

namespace {

constexpr int kLowerLimit = 1;
constexpr int kUpperLimit = 2;
// Source code of the two flicker recording boxes. load and store must pass the same one, or a box
// would show one setting and write another.
constexpr int kInstantaneous = 131;

// The measure of each event row, in the order of the page's rows.
constexpr quint8 kRowMeasures[] = {MTVoltageFreq, MTVoltageCF, MTVoltageUnbalanceZero, MTVoltagePst,
                                   MTVoltagePlt};

// Whether the unit chosen for the measure is a plain percentage (the "% fn" option): its limits
// are then deviations shown as magnitudes beside a sign label.
bool isPercentUnitChosen(const Vtl15CpsEventOverridable& event, quint8 measure)
{
    const QList<Vtl15CpsScaleOption> options = event.unitChoice().unitOptions(measure);
    const int index = event.unitChoice().unitIndex(measure);
    // An index of -1 or one past the options counts as not percent, so an empty list gives false
    // before at() is reached.
    return index >= 0 && index < options.size()
        && options.at(index).kind() == Vtl15CpsScaleOption::Kind_Divisor;
}

} // namespace

Vtl15CwvVoltageAdditional::Vtl15CwvVoltageAdditional(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    // Creates the widgets, so it must run before setupRows and the connects, which take their
    // pointers.
    m_ui.setupUi(this);
    setupRows();

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvVoltageAdditional::slotChanged));
    for (Vtl15CwgAggregationCheck* check : aggregationChecks())
        connect(check, &Vtl15CwgAggregationCheckPrivate::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgMinMax* limits : {m_ui.FrequencySpinMinMax, m_ui.CrestFactorSpinMinMax})
        connect(limits, &Vtl15CwgMinMax::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgDoubleSpinBox* box :
         {m_ui.AsymmetrySpinMax, m_ui.FlickerPstMax, m_ui.FlickerPltMax})
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgCheckBox* box :
         {m_ui.FrequencyLogEvents, m_ui.CrestFactorEvents, m_ui.AsymmetryEvents, m_ui.FlickerPst,
          m_ui.FlickerPlt, m_ui.FlickerPstLog, m_ui.FlickerPltLog})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvVoltageAdditional::slotChanged));
    connect(m_ui.FrequencyUnit, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15CwvVoltageAdditional::slotViewChanged);
}

// Fills the rows once; they keep pointers to the form's widgets. Frequency and crest factor have a
// lower and an upper limit, the unbalance and both flickers only an upper one.
void Vtl15CwvVoltageAdditional::setupRows()
{
    EventRow& frequency = m_rows[Row_Frequency];
    frequency.logCheckBox = m_ui.FrequencyLogEvents;
    frequency.addThresholdWidget(kLowerLimit, MeasureChannel_Any,
                                 m_ui.FrequencySpinMinMax->minimumSpinBox());
    frequency.addThresholdWidget(kUpperLimit, MeasureChannel_Any,
                                 m_ui.FrequencySpinMinMax->maximumSpinBox());
    // Only this row has a unit combo, so load needs to check the unit of MTVoltageFreq alone.
    frequency.unitCombo = m_ui.FrequencyUnit;
    frequency.dependentWidgets << m_ui.frequency_min_sign << m_ui.frequency_max_sign
                               << m_ui.label_4111 << m_ui.label_4112;

    EventRow& crestFactor = m_rows[Row_CrestFactor];
    crestFactor.logCheckBox = m_ui.CrestFactorEvents;
    crestFactor.addThresholdWidget(kLowerLimit, MeasureChannel_Any,
                                   m_ui.CrestFactorSpinMinMax->minimumSpinBox());
    crestFactor.addThresholdWidget(kUpperLimit, MeasureChannel_Any,
                                   m_ui.CrestFactorSpinMinMax->maximumSpinBox());
    crestFactor.dependentWidgets << m_ui.label_121 << m_ui.label_122;

    EventRow& unbalance = m_rows[Row_Unbalance];
    unbalance.logCheckBox = m_ui.AsymmetryEvents;
    unbalance.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_ui.AsymmetrySpinMax);
    unbalance.dependentWidgets << m_ui.label_221 << m_ui.label_222;

    EventRow& pst = m_rows[Row_FlickerPst];
    pst.logCheckBox = m_ui.FlickerPstLog;
    pst.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_ui.FlickerPstMax);
    pst.dependentWidgets << m_ui.label_3112;

    EventRow& plt = m_rows[Row_FlickerPlt];
    plt.logCheckBox = m_ui.FlickerPltLog;
    plt.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_ui.FlickerPltMax);
    plt.dependentWidgets << m_ui.label_321;
}

// The flicker quantities are absent because each is recorded through a single check box, which
// load, store and updateEditable handle by name. The order here carries no meaning: load and store
// pair each widget with its measure themselves.
QList<Vtl15CwgAggregationCheck*> Vtl15CwvVoltageAdditional::aggregationChecks() const
{
    return {m_ui.FrequencyCheckBoxes, m_ui.CrestFactorCheckBoxes, m_ui.AsymmetryCheckBoxes};
}

void Vtl15CwvVoltageAdditional::retranslate()
{
    m_ui.retranslateUi(this);
    for (Vtl15CwgAggregationCheck* check : aggregationChecks())
        check->retranslateUi();
    refresh();
}

void Vtl15CwvVoltageAdditional::showEvent(QShowEvent*)
{
    setFocus(Qt::OtherFocusReason);
    refresh();
}

// Nothing to fill: the page's one combo box belongs to the frequency row.
void Vtl15CwvVoltageAdditional::populate() { }

void Vtl15CwvVoltageAdditional::load()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    const Vtl15CpsEvent& event = point.event();

    m_ui.FrequencyCheckBoxes->load(aggregate, MTVoltageFreq);
    m_ui.CrestFactorCheckBoxes->load(aggregate, MTVoltageCF);
    m_ui.AsymmetryCheckBoxes->load(aggregate, MTVoltageUnbalanceZero);

    // A recording box can be changed only if its source is available and not forced. A forced
    // source gives a disabled box that still shows the checked state held by the aggregate.
    const auto loadSeverity = [&aggregate](Vtl15CwgCheckBox* box, MeasureType measure) {
        box->setEnabled(aggregate.isSourceAvailable(measure, kInstantaneous)
                        && !aggregate.isSourceForced(measure, kInstantaneous));
        box->setChecked(aggregate.isCheckedForSource(measure, kInstantaneous));
    };
    loadSeverity(m_ui.FlickerPst, MTVoltagePst);
    loadSeverity(m_ui.FlickerPlt, MTVoltagePlt);

    // Row and kRowMeasures share the index: Row_Unbalance is 2 and kRowMeasures[2] is
    // MTVoltageUnbalanceZero. A new row needs an entry at the same place in both, or it would load
    // another measure's limits or read past the array.
    for (int row = 0; row < RowCount; ++row)
        m_rows[row].load(event, kRowMeasures[row]);

    const bool signs = isPercentUnitChosen(event, MTVoltageFreq);
    m_ui.frequency_min_sign->setVisible(signs);
    m_ui.frequency_max_sign->setVisible(signs);
}

void Vtl15CwvVoltageAdditional::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsAggregate& aggregate = point.aggregate();

    m_ui.FrequencyCheckBoxes->store(aggregate, MTVoltageFreq);
    m_ui.CrestFactorCheckBoxes->store(aggregate, MTVoltageCF);
    m_ui.AsymmetryCheckBoxes->store(aggregate, MTVoltageUnbalanceZero);
    // FlickerPst holds the recording choice. Event logging is a separate choice, held by
    // FlickerPstLog and stored with its row below.
    aggregate.setChecked(MTVoltagePst, kInstantaneous, m_ui.FlickerPst->isChecked());
    aggregate.setChecked(MTVoltagePlt, kInstantaneous, m_ui.FlickerPlt->isChecked());

    for (int row = 0; row < RowCount; ++row)
        m_rows[row].store(point.event(), kRowMeasures[row]);
}

void Vtl15CwvVoltageAdditional::updateEditable()
{
    const bool editable = isEditable();
    for (EventRow& row : m_rows)
        row.updateEditable(editable);
    // Editability goes through setInteractive, apart from the enabled state that load derives from
    // the aggregate.
    for (Vtl15CwgAggregationCheck* check : aggregationChecks())
        check->setInteractive(editable);
    m_ui.FlickerPst->setInteractive(editable);
    m_ui.FlickerPlt->setInteractive(editable);
}

void Vtl15CwvVoltageAdditional::slotViewChanged()
{
    // The index must be in the document before refresh, which reloads the page from there.
    document().currentMeasurementPoint().event().unitChoice().setUnitIndex(
        MTVoltageFreq, m_ui.FrequencyUnit->currentIndex());
    // The spin boxes still show the limits in the unit chosen before: reload them at once, so
    // that the next store does not read them in the new unit.
    refresh();
}

} // namespace Vtl15
