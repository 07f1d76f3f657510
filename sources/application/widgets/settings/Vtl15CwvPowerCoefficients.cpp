/*
 * Moves the settings of power factor, cos(φ) and tan(φ) between the form and the aggregate and
 * event sections of the current measurement point. The controls' change signals lead to a store of
 * the whole page, and load() fills the controls again from the document. The four tan(φ) rows are
 * used together in the four-quadrant layout, while in the two-quadrant layout row 0 alone stands
 * for the single tan(φ). The two layout hooks park and restore the flags of the single tan(φ), so
 * they have to run in turn.
 */
#include "Vtl15CwvPowerCoefficients.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVector>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace Vtl15 {

namespace {

// Threshold indices of the event section. The rows are built with them and silentQuadrants() reads
// with them, so both have to use the same pair for the comparison in store() to see what the rows
// wrote.
constexpr int kLowerLimit = 1;
constexpr int kUpperLimit = 2;
// The aggregation sources of the two-quadrant tan(φ), in the order they are remembered.
constexpr int kSources[4] = {131, 129, 128, 130};
// The index into kQuadrants is also the row index of m_tgRows, m_tgMin and m_tgMax. A change of
// order here has to be made in the constructor's lists as well, or limits would land in another
// quadrant.
constexpr MeasureType kTanPhi = MTPowerTanPhi;
constexpr MeasureType kQuadrants[4] = {MTPowerTanPhiLPositive, MTPowerTanPhiCNegative,
                                       MTPowerTanPhiLNegative, MTPowerTanPhiCPositive};

// NaN compares unequal to itself, so a plain == would report a limit that is NaN before and after
// a store as changed. With the second term NaN and NaN count as equal, while NaN and 0.5 still
// differ.
bool sameLimit(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// What a tan(φ) row writes of its quadrant: the event flag and the two limits.
struct QuadrantEvent
{
    bool checked = false;
    double lower = 0.0;
    double upper = 0.0;

    bool operator==(const QuadrantEvent& other) const
    {
        return checked == other.checked && sameLimit(lower, other.lower)
            && sameLimit(upper, other.upper);
    }
    bool operator!=(const QuadrantEvent& other) const { return !(*this == other); }
};

// The quadrants stored while the event section is silent: all but the last.
QVector<QuadrantEvent> silentQuadrants(const Vtl15CpsEvent& event)
{
    // Copies the values out of the section, so that a snapshot taken before a store can be
    // compared with one taken after it. The fourth quadrant is left out because its row is stored
    // with the section's signals on.
    QVector<QuadrantEvent> quadrants;
    for (int row = 0; row < 3; ++row)
        quadrants.append({event.isEventChecked(kQuadrants[row]),
                          event.eventThreshold(kQuadrants[row], kLowerLimit, MeasureChannel_Any),
                          event.eventThreshold(kQuadrants[row], kUpperLimit, MeasureChannel_Any)});
    return quadrants;
}

} // namespace

Vtl15CwvPowerCoefficients::Vtl15CwvPowerCoefficients(QWidget* parent)
    : Vtl15IwvSettings4Q(parent)
    , m_tgRows(4)
{
    // The widgets exist from setupUi() on, so the arrays can be filled only after it.
    // retranslateLayout() writes through element 0 of both label arrays, which is null until then;
    // they must therefore be filled before a layout hook runs.
    m_ui.setupUi(this);
    m_tgMaxLabels = {m_ui.label_24, m_ui.label_26, m_ui.label_28, m_ui.label_21};
    m_tgMinLabels = {m_ui.label_25, m_ui.label_27, m_ui.label_23, m_ui.label_22};
    m_tgSigns = {m_ui.label_24_space, m_ui.label_25_space, m_ui.label_26_minus,
                 m_ui.label_27_minus, m_ui.label_28_space, m_ui.label_23_space,
                 m_ui.label_21_minus, m_ui.label_22_minus};
    m_tgMax = {m_ui.spinBox_maxTanLP, m_ui.spinBox_maxTanCN, m_ui.spinBox_maxTanLN,
               m_ui.spinBox_maxTanCP};
    m_tgMin = {m_ui.spinBox_minTanLP, m_ui.spinBox_minTanCN, m_ui.spinBox_minTanLN,
               m_ui.spinBox_minTanCP};
    initializeQuadrants();

    m_pfRow.logCheckBox = m_ui.PFLogEvents;
    m_pfRow.addThresholdWidget(kLowerLimit, MeasureChannel_Any,
                               m_ui.PFEventsMinMax->minimumSpinBox());
    m_pfRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any,
                               m_ui.PFEventsMinMax->maximumSpinBox());
    m_pfRow.dependentWidgets << m_ui.label_7 << m_ui.label_8;
    m_dpfRow.logCheckBox = m_ui.DPFLogEvents;
    m_dpfRow.addThresholdWidget(kLowerLimit, MeasureChannel_Any,
                                m_ui.DPFEventsMinMax->minimumSpinBox());
    m_dpfRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any,
                                m_ui.DPFEventsMinMax->maximumSpinBox());
    m_dpfRow.dependentWidgets << m_ui.label_16 << m_ui.label_17;
    // The four rows share the check box tgLogEvents but have their own pair of limits. Storing the
    // four rows therefore gives the four quadrants the same event flag and, for example, row 1 the
    // limits of spinBox_minTanCN and spinBox_maxTanCN.
    for (int row = 0; row < 4; ++row) {
        EventRow& tg = m_tgRows[row];
        tg.logCheckBox = m_ui.tgLogEvents;
        tg.addThresholdWidget(kLowerLimit, MeasureChannel_Any, m_tgMin[row]);
        tg.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_tgMax[row]);
        tg.dependentWidgets << m_tgMinLabels[row] << m_tgMaxLabels[row];
    }

    // The page's own signal is the meeting point: the aggregation checks, the limit pairs and the
    // tan(φ) boxes are forwarded to it, and this one connection turns it into a store. A new
    // control needs only to be forwarded in the same way.
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            &Vtl15CwvPowerCoefficients::slotStoreAndUpdate);
    for (Vtl15CwgAggregationCheck* aggregation :
         {m_ui.PFCheckBoxes, m_ui.DPFCheckBoxes, m_ui.tgCheckBoxes})
        connect(aggregation, &Vtl15CwgAggregationCheck::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgMinMax* limits : {m_ui.PFEventsMinMax, m_ui.DPFEventsMinMax})
        connect(limits, &Vtl15CwgMinMax::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    // The tan(φ) boxes are single spin boxes of the form, not parts of a Vtl15CwgMinMax as those
    // of the other two groups, so they are connected one by one.
    for (int row = 0; row < 4; ++row) {
        for (Vtl15CwgDoubleSpinBox* box : {m_tgMax[row], m_tgMin[row]})
            connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                    &Vtl15IwvSettings::signalDataChanged);
    }
    for (Vtl15CwgCheckBox* box : {m_ui.PFLogEvents, m_ui.DPFLogEvents, m_ui.tgLogEvents})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvPowerCoefficients::slotChanged));
}

// Row 0 is the one row both layouts use, as quadrant L+ or as the single tan(φ), so just its two
// labels and the group title are switched here. The choice depends on m_fourQuadrantShown, which
// has to be set before the call.
void Vtl15CwvPowerCoefficients::retranslateLayout()
{
    if (m_fourQuadrantShown) {
        m_ui.groupTg->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "tan(φ) (4-quadrant)"));
        m_tgMaxLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Max tan(φ) L+"));
        m_tgMinLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Min tan(φ) L+"));
    } else {
        m_ui.groupTg->setTitle(QCoreApplication::translate("Vtl15CwvPowerCoefficients", "tan(φ)"));
        m_tgMaxLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Max tan(φ)"));
        m_tgMinLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Min tan(φ)"));
    }
}

void Vtl15CwvPowerCoefficients::retranslate()
{
    m_ui.retranslateUi(this);
    // The form's texts mix the layouts; keep those of the layout shown.
    retranslateLayout();
    refresh();
}

void Vtl15CwvPowerCoefficients::showEvent(QShowEvent* event)
{
    Vtl15IwvSettings4Q::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    refresh();
}

void Vtl15CwvPowerCoefficients::slotStoreAndUpdate()
{
    storeAndRefresh();
}

void Vtl15CwvPowerCoefficients::load()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    const Vtl15CpsEvent& event = point.event();
    m_ui.PFCheckBoxes->load(aggregate, MTPowerPF);
    m_ui.DPFCheckBoxes->load(aggregate, MTPowerDPF);
    if (isFourQuadrant()) {
        // The shared aggregation control and the shared event check box are loaded once per
        // quadrant, with C+ last. The limits go to separate boxes, so they do not overwrite each
        // other.
        for (int row = 0; row < 4; ++row) {
            m_ui.tgCheckBoxes->load(aggregate, kQuadrants[row]);
            m_tgRows[row].load(event, kQuadrants[row]);
        }
    } else {
        m_ui.tgCheckBoxes->load(aggregate, kTanPhi);
        m_tgRows[0].load(event, kTanPhi);
    }
    m_pfRow.load(event, MTPowerPF);
    m_dpfRow.load(event, MTPowerDPF);
}

void Vtl15CwvPowerCoefficients::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsAggregate& aggregate = point.aggregate();
    Vtl15CpsEvent& event = point.event();
    m_ui.PFCheckBoxes->store(aggregate, MTPowerPF);
    m_ui.DPFCheckBoxes->store(aggregate, MTPowerDPF);
    if (isFourQuadrant()) {
        // The event section notifies once, with the last quadrant; a change of the other
        // quadrants alone is told after it.
        const QVector<QuadrantEvent> before = silentQuadrants(event);
        bool told = false;
        for (int row = 0; row < 4; ++row) {
            m_ui.tgCheckBoxes->store(aggregate, kQuadrants[row]);
            if (row < 3) {
                // blockSignals() returns the former state, and that is put back instead of a plain
                // false. If a caller has already silenced the section, it stays silent after this
                // row too.
                const bool blocked = event.blockSignals(true);
                m_tgRows[row].store(event, kQuadrants[row]);
                event.blockSignals(blocked);
            } else {
                // The lambda holds a reference to the local variable told, so the connection must
                // be cut before this function returns. Sender and page live in the GUI thread, so
                // the call is direct and told is already up to date when the row's store() comes
                // back.
                const QMetaObject::Connection telling =
                    connect(&event, &Vtl15Ipg::signalDataChanged, this, [&told] { told = true; });
                m_tgRows[row].store(event, kQuadrants[row]);
                disconnect(telling);
            }
        }
        // Example: the user changes just the lower limit of C-. Row 1 writes it silently, and if
        // row 3 finds nothing new to announce, told stays false; the snapshots differ in element
        // 1, so the change is told here. If row 3 did announce something, a second notice is left
        // out.
        if (!told && silentQuadrants(event) != before)
            event.slotDataChanged();
    } else {
        m_ui.tgCheckBoxes->store(aggregate, kTanPhi);
        m_tgRows[0].store(event, kTanPhi);
    }
    m_pfRow.store(event, MTPowerPF);
    m_dpfRow.store(event, MTPowerDPF);
}

void Vtl15CwvPowerCoefficients::updateEditable()
{
    const bool editable = isEditable();
    m_pfRow.updateEditable(editable);
    m_dpfRow.updateEditable(editable);
    // All four tan(φ) rows are updated in either layout, so rows 1 to 3 do not keep an outdated
    // state until the next switch.
    for (EventRow& row : m_tgRows)
        row.updateEditable(editable);
    for (Vtl15CwgAggregationCheck* aggregation :
         {m_ui.PFCheckBoxes, m_ui.DPFCheckBoxes, m_ui.tgCheckBoxes})
        aggregation->setInteractive(editable);
}

void Vtl15CwvPowerCoefficients::showFourQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate)
{
    m_ui.verticalLayout_2->addWidget(m_ui.widget_10);
    m_ui.widget_10->setVisible(true);
    // Set before retranslateLayout(), which picks the texts by this flag.
    m_fourQuadrantShown = true;
    retranslateLayout();

    // The flag is read before it is cleared, source by source. If 131 and 128 were ticked, the
    // array keeps true, false, true, false. A second call without showTwoQuadrant() in between
    // would remember the cleared flags, so the two hooks must alternate.
    for (int index = 0; index < 4; ++index) {
        m_twoQuadrantAggregates[index] = aggregate.isCheckedForSource(kTanPhi, kSources[index]);
        aggregate.setChecked(kTanPhi, kSources[index], false);
    }
    m_twoQuadrantEvent = event.isEventChecked(kTanPhi);
    // The section is silent while the flag is parked, so the layout switch is not announced as an
    // edit of the events. The limits of the single tan(φ) are not touched and stay in the
    // document.
    const bool blocked = event.blockSignals(true);
    event.setEventChecked(kTanPhi, false);
    event.blockSignals(blocked);
}

void Vtl15CwvPowerCoefficients::showTwoQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate)
{
    // removeWidget() takes the widget out of the layout but leaves it a child of the page, so it
    // has to be hidden separately.
    m_ui.verticalLayout_2->removeWidget(m_ui.widget_10);
    m_ui.widget_10->setVisible(false);
    m_fourQuadrantShown = false;
    retranslateLayout();

    // Writes back whatever the members hold. They start as false, so without an earlier
    // showFourQuadrant() or saveTwoQuadrantState() this would switch the logging of tan(φ) off.
    for (int index = 0; index < 4; ++index)
        aggregate.setChecked(kTanPhi, kSources[index], m_twoQuadrantAggregates[index]);
    const bool blocked = event.blockSignals(true);
    event.setEventChecked(kTanPhi, m_twoQuadrantEvent);
    event.blockSignals(blocked);
}

// Takes the same flags as showFourQuadrant() but leaves the document unchanged. The page has one
// set of these members, not one per measurement point, so they describe the point that was current
// at the last save.
void Vtl15CwvPowerCoefficients::saveTwoQuadrantState()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    for (int index = 0; index < 4; ++index)
        m_twoQuadrantAggregates[index] =
            point.aggregate().isCheckedForSource(kTanPhi, kSources[index]);
    m_twoQuadrantEvent = point.event().isEventChecked(kTanPhi);
}

} // namespace Vtl15
