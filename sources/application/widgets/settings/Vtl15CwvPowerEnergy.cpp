/*
 * Moves the log flags, event flags, upper limits and units of active, reactive and apparent energy
 * between the form and the current measurement point. Edits of limits and check boxes are reported
 * through slotChanged(), while a new unit takes its own path through slotViewChanged(), because a
 * limit must not be read back in a unit it was not shown in. Reactive energy uses four rows with
 * one shared unit box in the four-quadrant layout and row 0 alone in the other. The layout hooks
 * park and restore the flags of the single reactive energy.
 */
#include "Vtl15CwvPowerEnergy.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsEventUnitChoice.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtCore/QVector>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace Vtl15 {

namespace {

// The one aggregation source this page reads and writes: a ticked log box means this source is
// checked for the measure.
constexpr int kInstant = 131;
// Index of the upper limit in the event section. The rows and silentQuadrants() have to use the
// same one, or the comparison in store() would miss what the rows wrote.
constexpr int kUpperLimit = 2;
constexpr MeasureType kActive = MTEnergyPPositive;
constexpr MeasureType kReactive = MTEnergyQPositive;
constexpr MeasureType kApparent = MTEnergyS;
// Reactive energy per quadrant: qI, qII, qIII, qIV.
constexpr MeasureType kQuadrants[4] = {MTEnergyQLPositive, MTEnergyQCNegative, MTEnergyQLNegative,
                                       MTEnergyQCPositive};

// What a reactive row writes of its quadrant: the event flag, the upper limit and the unit.
struct QuadrantEvent
{
    bool checked = false;
    double limit = 0.0;
    int unit = 0;

    // The unit counts as part of the setting: the same limit with unit index 0 before and 1 after
    // is a change. Two NaN limits count as equal, since NaN == NaN is false and an untouched
    // quadrant would otherwise look changed at each store.
    bool operator==(const QuadrantEvent& other) const
    {
        return checked == other.checked && unit == other.unit
            && (limit == other.limit || (std::isnan(limit) && std::isnan(other.limit)));
    }
    bool operator!=(const QuadrantEvent& other) const { return !(*this == other); }
};

// The quadrants stored while the event section is silent: all but the last.
QVector<QuadrantEvent> silentQuadrants(const Vtl15CpsEvent& event)
{
    // Copies the values, so the result stays as it was while the rows are stored. The order is
    // that of kQuadrants, which makes a comparison of two snapshots go quadrant by quadrant.
    QVector<QuadrantEvent> quadrants;
    for (int row = 0; row < 3; ++row)
        quadrants.append({event.isEventChecked(kQuadrants[row]),
                          event.eventThreshold(kQuadrants[row], kUpperLimit, MeasureChannel_Any),
                          event.unitChoice().unitIndex(kQuadrants[row])});
    return quadrants;
}

} // namespace

Vtl15CwvPowerEnergy::Vtl15CwvPowerEnergy(QWidget* parent)
    : Vtl15IwvSettings4Q(parent)
    , m_reactiveRows(4)
{
    m_ui.setupUi(this);
    // Filled in the order of kQuadrants, as the row index is used for both. retranslateLayout()
    // writes through m_reactiveLabels[0], so the labels have to be in place before a layout hook
    // runs.
    m_reactiveLabels = {m_ui.label_21, m_ui.label_23, m_ui.label_24, m_ui.label_25};
    m_reactiveMax = {m_ui.reactiveEventsMaxLP, m_ui.reactiveEventsMaxCM, m_ui.reactiveEventsMaxLM,
                     m_ui.reactiveEventsMaxCP};
    initializeQuadrants();

    m_activeRow.logCheckBox = m_ui.activeLogEvents;
    m_activeRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_ui.activeEventsMax);
    m_activeRow.unitCombo = m_ui.activeEnergyUnit;
    m_activeRow.dependentWidgets << m_ui.label_11;
    // The four rows have their own limit box but share the event check box and the unit box. A
    // limit can therefore be read back correctly only if it was shown in the unit the shared box
    // displays, which load() takes care of.
    for (int row = 0; row < 4; ++row) {
        EventRow& reactive = m_reactiveRows[row];
        reactive.logCheckBox = m_ui.reactiveLogEvents;
        reactive.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_reactiveMax[row]);
        reactive.unitCombo = m_ui.reactiveEnergyUnit;
        reactive.dependentWidgets << m_reactiveLabels[row];
    }
    m_apparentRow.logCheckBox = m_ui.apparentLogEvents;
    m_apparentRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_ui.apparentEventsMax);
    m_apparentRow.unitCombo = m_ui.apparentEnergyUnit;
    m_apparentRow.dependentWidgets << m_ui.label_31;

    // slotChanged() has an overload without and one with an int: the page's signal uses the first,
    // the check boxes' stateChanged(int) the second. QOverload names the one meant, as the bare
    // address would be ambiguous.
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvPowerEnergy::slotChanged));
    for (Vtl15CwgDoubleSpinBox* box : {m_ui.activeEventsMax, m_reactiveMax[0], m_reactiveMax[1],
                                       m_reactiveMax[2], m_reactiveMax[3], m_ui.apparentEventsMax})
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgCheckBox* box :
         {m_ui.activeAggregate, m_ui.reactiveAggregate, m_ui.apparentAggregate,
          m_ui.activeLogEvents, m_ui.reactiveLogEvents, m_ui.apparentLogEvents})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvPowerEnergy::slotChanged));
    // Not forwarded to signalDataChanged like the limits. At this moment the limit boxes still
    // show numbers in the old unit: a 5 entered in the old unit would be stored as 5 of the new
    // one.
    for (Vtl15CwgComboBox* unit :
         {m_ui.activeEnergyUnit, m_ui.reactiveEnergyUnit, m_ui.apparentEnergyUnit})
        connect(unit, &Vtl15CwgComboBox::signalChanged, this,
                &Vtl15CwvPowerEnergy::slotViewChanged);
}

// Row 0 stands for qI in one layout and for the whole reactive energy in the other, so its label
// is the one that changes with the layout. m_fourQuadrantShown has to be set before the call.
void Vtl15CwvPowerEnergy::retranslateLayout()
{
    if (m_fourQuadrantShown) {
        m_ui.groupBox_2->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerEnergy", "Reactive energy Eq (4-quadrant)"));
        m_reactiveLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerEnergy", "(qI)   Max EQL+"));
    } else {
        m_ui.groupBox_2->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerEnergy", "Reactive energy Eq"));
        m_reactiveLabels[0]->setText(QCoreApplication::translate("Vtl15CwvPowerEnergy", "Max"));
    }
}

void Vtl15CwvPowerEnergy::retranslate()
{
    m_ui.retranslateUi(this);
    // The form's texts are those of the four-quadrant layout; keep the shown layout's.
    retranslateLayout();
    refresh();
}

void Vtl15CwvPowerEnergy::showEvent(QShowEvent* event)
{
    Vtl15IwvSettings4Q::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    refresh();
}

// Serves the three unit boxes without asking which one changed: the index of each is written, and
// the two that were not touched write what they show. The limits are left alone here, as their
// boxes are still in the old unit.
void Vtl15CwvPowerEnergy::slotViewChanged()
{
    Vtl15CpsEvent& event = document().currentMeasurementPoint().event();
    event.unitChoice().setUnitIndex(kActive, m_ui.activeEnergyUnit->currentIndex());
    if (isFourQuadrant()) {
        // The event section is silent for the first three quadrants, and its former signal state
        // is back before the fourth is set, so that an announcement can come with that one.
        const bool blocked = event.blockSignals(true);
        for (int row = 0; row < 3; ++row)
            event.unitChoice().setUnitIndex(kQuadrants[row],
                                            m_ui.reactiveEnergyUnit->currentIndex());
        event.blockSignals(blocked);
        event.unitChoice().setUnitIndex(kQuadrants[3], m_ui.reactiveEnergyUnit->currentIndex());
    } else {
        event.unitChoice().setUnitIndex(kReactive, m_ui.reactiveEnergyUnit->currentIndex());
    }
    event.unitChoice().setUnitIndex(kApparent, m_ui.apparentEnergyUnit->currentIndex());
    // The limits are shown in the chosen unit: left in the old one, the next store would read
    // them in the new one.
    refresh();
}

void Vtl15CwvPowerEnergy::load()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    // Not const, unlike the aggregate: the four-quadrant branch changes the unit choices for a
    // moment while it loads the limits.
    Vtl15CpsEvent& event = point.event();
    // A source the measure does not offer disables its box. Whether the page may be edited is kept
    // apart from this: updateEditable() uses setInteractive(), so it does not overwrite the state
    // set here.
    const auto loadAggregate = [&aggregate](Vtl15CwgCheckBox* box, MeasureType measure) {
        box->setEnabled(aggregate.isSourceAvailable(measure, kInstant));
        box->setChecked(aggregate.isCheckedForSource(measure, kInstant));
    };

    loadAggregate(m_ui.activeAggregate, kActive);
    if (isFourQuadrant()) {
        // The shared log box shows the flag of qI, standing for the four quadrants, and store()
        // writes it to all four of them.
        loadAggregate(m_ui.reactiveAggregate, kQuadrants[0]);
        // The quadrants share one unit box, which each row reads its limit back in: all four are
        // shown in the unit of the last quadrant (the one the box ends on), whatever units the
        // document stores for the others, so a limit is never read back in a unit it was not
        // shown in. The document's unit choices are put back as they were.
        Vtl15CpsEventUnitChoice& units = event.unitChoice();
        // Example: the quadrants hold the unit indices 0, 1, 0 and 2. Then shared is 2 and own
        // keeps 0, 1, 0; the four limits are loaded with unit 2, and afterwards the first three
        // choices are set to 0, 1, 0 again.
        const int shared = units.unitIndex(kQuadrants[3]);
        int own[3] = {};
        // Lives to the end of this branch and so covers both the temporary units and their
        // restoration. Without it, loading the page could be announced as a change of units.
        const QSignalBlocker quietUnits(units);
        for (int row = 0; row < 3; ++row) {
            own[row] = units.unitIndex(kQuadrants[row]);
            units.setUnitIndex(kQuadrants[row], shared);
        }
        for (int row = 0; row < 4; ++row)
            m_reactiveRows[row].load(event, kQuadrants[row]);
        for (int row = 0; row < 3; ++row)
            units.setUnitIndex(kQuadrants[row], own[row]);
    } else {
        // Here the unit box belongs to one measure alone, so the limit can be loaded in the
        // document's own unit without the exchange above.
        loadAggregate(m_ui.reactiveAggregate, kReactive);
        m_reactiveRows[0].load(event, kReactive);
    }
    loadAggregate(m_ui.apparentAggregate, kApparent);
    m_activeRow.load(event, kActive);
    m_apparentRow.load(event, kApparent);
}

void Vtl15CwvPowerEnergy::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsAggregate& aggregate = point.aggregate();
    Vtl15CpsEvent& event = point.event();

    aggregate.setChecked(kActive, kInstant, m_ui.activeAggregate->isChecked());
    if (isFourQuadrant()) {
        // Aggregation is set outside the silent part below, which concerns the event section
        // alone.
        for (MeasureType measure : kQuadrants)
            aggregate.setChecked(measure, kInstant, m_ui.reactiveAggregate->isChecked());
        // The section notifies once, with the last quadrant; a change of the other quadrants
        // alone is told after it.
        const QVector<QuadrantEvent> before = silentQuadrants(event);
        const bool blocked = event.blockSignals(true);
        for (int row = 0; row < 3; ++row)
            m_reactiveRows[row].store(event, kQuadrants[row]);
        // Puts back the state found on entry, not a plain false, so a block set by a caller
        // outlives this function.
        event.blockSignals(blocked);
        bool told = false;
        // Listens during the store of the last row to learn whether the section spoke up. The
        // lambda refers to a local variable, so the connection is cut right after; within the GUI
        // thread the call is direct, and told is valid by then.
        const QMetaObject::Connection telling =
            connect(&event, &Vtl15Ipg::signalDataChanged, this, [&told] { told = true; });
        m_reactiveRows[3].store(event, kQuadrants[3]);
        disconnect(telling);
        // Example: just the limit of qII goes from 10 to 20. Row 1 is stored silently, and if the
        // last row has nothing to announce, told is false while the snapshots differ in element 1,
        // so the notice is sent here. Without a difference nothing is sent.
        if (!told && silentQuadrants(event) != before)
            event.slotDataChanged();
    } else {
        aggregate.setChecked(kReactive, kInstant, m_ui.reactiveAggregate->isChecked());
        m_reactiveRows[0].store(event, kReactive);
    }
    aggregate.setChecked(kApparent, kInstant, m_ui.apparentAggregate->isChecked());
    m_activeRow.store(event, kActive);
    m_apparentRow.store(event, kApparent);
}

void Vtl15CwvPowerEnergy::updateEditable()
{
    const bool editable = isEditable();
    m_activeRow.updateEditable(editable);
    for (EventRow& row : m_reactiveRows)
        row.updateEditable(editable);
    m_apparentRow.updateEditable(editable);
    // These boxes belong to no event row, so they are handled separately. setInteractive() leaves
    // the enabled state alone, which load() uses for sources that are not available.
    for (Vtl15CwgCheckBox* box :
         {m_ui.activeAggregate, m_ui.reactiveAggregate, m_ui.apparentAggregate})
        box->setInteractive(editable);
}

void Vtl15CwvPowerEnergy::showFourQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate)
{
    m_ui.verticalLayout_4->addWidget(m_ui.widget_4);
    m_ui.widget_4->setVisible(true);
    // Set first, since retranslateLayout() chooses the title and the label of row 0 by it.
    m_fourQuadrantShown = true;
    retranslateLayout();

    // Both flags are read before they are cleared. If this ran twice without showTwoQuadrant() in
    // between, the second run would remember false for both and the user's choice would be lost,
    // so the hooks must alternate.
    m_twoQuadrantAggregate = aggregate.isCheckedForSource(kReactive, kInstant);
    m_twoQuadrantEvent = event.isEventChecked(kReactive);
    aggregate.setChecked(kReactive, kInstant, false);
    // Parking the flag is part of a layout switch, not an edit, so the event section stays silent.
    // The limit and unit of the single reactive energy remain in the document.
    const bool blocked = event.blockSignals(true);
    event.setEventChecked(kReactive, false);
    event.blockSignals(blocked);
}

void Vtl15CwvPowerEnergy::showTwoQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate)
{
    // Leaving the layout does not hide a widget, as it stays a child of its parent;
    // setVisible(false) does that.
    m_ui.verticalLayout_4->removeWidget(m_ui.widget_4);
    m_ui.widget_4->setVisible(false);
    m_fourQuadrantShown = false;
    retranslateLayout();

    // Both members start as false, so showFourQuadrant() or saveTwoQuadrantState() must have
    // filled them before, or this would switch reactive energy off.
    aggregate.setChecked(kReactive, kInstant, m_twoQuadrantAggregate);
    const bool blocked = event.blockSignals(true);
    event.setEventChecked(kReactive, m_twoQuadrantEvent);
    event.blockSignals(blocked);
}

// Reads the flags without clearing them, for use while the two-quadrant measure is still in force.
// One pair of members serves the page, so a later save replaces what was kept before.
void Vtl15CwvPowerEnergy::saveTwoQuadrantState()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_twoQuadrantAggregate = point.aggregate().isCheckedForSource(kReactive, kInstant);
    m_twoQuadrantEvent = point.event().isEventChecked(kReactive);
}

} // namespace Vtl15
