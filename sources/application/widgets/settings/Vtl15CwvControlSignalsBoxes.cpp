/*
 * Shows and stores two control signals of the current measurement point, each through a box widget
 * and an event row that borrows the box's check box, threshold and unit widgets. The constructor
 * binds the rows; load and store then split each signal's data between the general, aggregate,
 * event and additional sections. Value edits go through signalDataChanged to slotChanged, but a
 * change of unit takes its own path through slotViewChanged. The boxes are held by QPointer, which
 * turns null if a box is destroyed, and the null checks test for that.
 */
#include "Vtl15CwvControlSignalsBoxes.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgControlSignalsBox.h"
#include "Vtl15CwgDoubleSpinBox.h"

namespace Vtl15 {

namespace {

// Measure codes that select each signal's aggregate, event and unit entries; load and store must
// use the same code for a signal.
constexpr quint8 kUR1Measure = 33;
constexpr quint8 kUR2Measure = 34;
constexpr int kMaximumThreshold = 2;
constexpr quint8 kAllChannels = 254;

} // namespace

Vtl15CwvControlSignalsBoxes::Vtl15CwvControlSignalsBoxes(QWidget* parent)
    : Vtl15IwvSettings(parent)
    , m_ur1Row(new Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>)
    , m_ur2Row(new Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>)
{
    m_ui.setupUi(this);
    m_ur1 = m_ui.groupBox_UR1;
    m_ur2 = m_ui.groupBox_UR2;
    // Binding has to follow setupUi, which creates the boxes whose widgets the rows point to.
    bindRow(*m_ur1Row, m_ur1);
    bindRow(*m_ur2Row, m_ur2);

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvControlSignalsBoxes::slotChanged));
    connectBox(m_ur1);
    connectBox(m_ur2);
}

Vtl15CwvControlSignalsBoxes::~Vtl15CwvControlSignalsBoxes()
{
    // The rows are plain objects without a Qt parent, so the page deletes them; they only point to
    // the boxes' widgets and leave those alone.
    delete m_ur1Row;
    delete m_ur2Row;
}

void Vtl15CwvControlSignalsBoxes::bindRow(Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox>& row,
                                          Vtl15CwgControlSignalsBox* box)
{
    row.logCheckBox = box->logEventsCheckBox();
    // This is the row's single threshold, so its limits and value are looked up under type 2 and
    // channel 254.
    row.addThresholdWidget(kMaximumThreshold, kAllChannels, box->logEventsValueSpinBox());
    row.unitCombo = box->logEventsUnitComboBox();
    if (box->logEventsThresholdLabel() != nullptr)
        row.dependentWidgets.append(box->logEventsThresholdLabel());
}

void Vtl15CwvControlSignalsBoxes::connectBox(Vtl15CwgControlSignalsBox* box)
{
    connect(box->logEventsValueSpinBox(), &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    connect(box, &Vtl15CwgControlSignalsBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    connect(box->logEventsCheckBox(), &QCheckBox::stateChanged, this,
            QOverload<int>::of(&Vtl15CwvControlSignalsBoxes::slotChanged));
    // A new unit is kept off the ordinary change path: a store at this point would take a number
    // loaded under unit 0 and convert it as if it had been typed in unit 1.
    connect(box->logEventsUnitComboBox(), &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15CwvControlSignalsBoxes::slotViewChanged);
}

void Vtl15CwvControlSignalsBoxes::retranslate()
{
    if (!m_ur1 || !m_ur2)
        return;
    // The boxes' own texts clear their titles: the page's titles go on afterwards.
    const bool withThreeSeconds = isEn50160Recording();
    m_ur1->retranslateUi(withThreeSeconds);
    m_ur2->retranslateUi(withThreeSeconds);
    m_ui.retranslateUi(this);
    refresh();
}

void Vtl15CwvControlSignalsBoxes::showEvent(QShowEvent* event)
{
    Vtl15IwvSettings::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    // Refreshing on each show lets the page pick up changes made to the document while it was
    // hidden.
    refresh();
}

void Vtl15CwvControlSignalsBoxes::populate() { }

void Vtl15CwvControlSignalsBoxes::load()
{
    if (!m_ur1 || !m_ur2)
        return;
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    m_ur1->setChecked(general.isControlSignalUR1Enabled());
    m_ur2->setChecked(general.isControlSignalUR2Enabled());

    // Each row disables its check box when the event is unavailable; store later reads that state
    // to decide whether to write the row.
    m_ur1Row->load(point.event(), kUR1Measure);
    m_ur2Row->load(point.event(), kUR2Measure);

    m_ur1->load(point.aggregate(), kUR1Measure);
    m_ur2->load(point.aggregate(), kUR2Measure);

    const Vtl15CpsAdditional& additional = point.additional();
    const DiscreteRange range = additional.controlSignalFrequencyRange();
    const double frequencies[] = {additional.controlSignalUR1Frequency(),
                                  additional.controlSignalUR2Frequency()};
    Vtl15CwgControlSignalsBox* const boxes[] = {m_ur1, m_ur2};
    for (int i = 0; i < 2; ++i) {
        // Limits and step go in before the value, so that the value is not held to the range left
        // from an earlier load.
        boxes[i]->setFrequencyRange(range.minimum(), range.maximum());
        boxes[i]->setFrequencySingleStep(range.step());
        boxes[i]->setFrequencyValue(frequencies[i]);
    }

    const bool withThreeSeconds = general.isEn50160();
    m_ur1->retranslateChecks(withThreeSeconds);
    m_ur2->retranslateChecks(withThreeSeconds);
}

void Vtl15CwvControlSignalsBoxes::store()
{
    if (!m_ur1 || !m_ur2)
        return;
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    // Every widget is read before the first write: a write signals the document, whose
    // listeners may reload the page.
    const bool ur1On = m_ur1->isChecked();
    const bool ur2On = m_ur2->isChecked();
    const double ur1Frequency = m_ur1->frequencyValue();
    const double ur2Frequency = m_ur2->frequencyValue();
    // The events of a signal that was off when the page loaded show unchecked only because
    // they cannot be logged then: storing that would lose the flag the point keeps for them.
    const bool ur1Events = m_ur1->logEventsCheckBox()->isEnabled();
    const bool ur2Events = m_ur2->logEventsCheckBox()->isEnabled();

    point.general().setControlSignalUR1Enabled(ur1On);
    point.general().setControlSignalUR2Enabled(ur2On);
    m_ur1->store(point.aggregate(), kUR1Measure);
    m_ur2->store(point.aggregate(), kUR2Measure);
    point.additional().setControlSignalUR1Frequency(ur1Frequency);
    point.additional().setControlSignalUR2Frequency(ur2Frequency);
    // Skipping the row leaves the stored unit and thresholds alone too, since the row's store
    // handles them along with the flag.
    if (ur2Events)
        m_ur2Row->store(point.event(), kUR2Measure);
    if (ur1Events)
        m_ur1Row->store(point.event(), kUR1Measure);
}

void Vtl15CwvControlSignalsBoxes::updateEditable()
{
    // The virtual setters let a derived page treat the two signals differently.
    setUR1Editable(isEditable());
    setUR2Editable(isEditable());
}

void Vtl15CwvControlSignalsBoxes::setUR1Editable(bool editable)
{
    if (m_ur1)
        m_ur1->setInteractive(editable);
}

void Vtl15CwvControlSignalsBoxes::setUR2Editable(bool editable)
{
    if (m_ur2)
        m_ur2->setInteractive(editable);
}

bool Vtl15CwvControlSignalsBoxes::isEn50160Recording() const
{
    return document().currentMeasurementPoint().general().isEn50160();
}

void Vtl15CwvControlSignalsBoxes::slotViewChanged()
{
    if (!m_ur1 || !m_ur2)
        return;
    // Only the unit choices are written; the thresholds stay stored in the section's own unit and
    // are converted again for display.
    Vtl15CpsEventUnitChoice& units = document().currentMeasurementPoint().event().unitChoice();
    units.setUnitIndex(kUR1Measure, m_ur1->logEventsUnitIndex());
    units.setUnitIndex(kUR2Measure, m_ur2->logEventsUnitIndex());
    // The thresholds are shown in the chosen unit: left in the old one, the next store would
    // read them in the new one.
    refresh();
}

} // namespace Vtl15
