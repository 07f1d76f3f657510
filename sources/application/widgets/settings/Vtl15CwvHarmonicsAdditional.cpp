/*
 * Links the page's widgets to the current measurement point of the document. load() fills the four
 * aggregation boxes from aggregate() and the K-factor row from event(), and store() writes the
 * same widget and measure pairs back, so the two must change together. Edits reach the inherited
 * slotChanged, through signalDataChanged or, for the K-factor check box, directly. retranslate()
 * and showEvent() both end in refresh().
 */
#include "Vtl15CwvHarmonicsAdditional.h"

#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include "Vtl15Cps.h"
#include "Vtl15MeasureType.h"

namespace Vtl15 {

namespace {

constexpr int kMaximumThreshold = 2;
constexpr quint8 kAnyChannel = 254;

} // namespace

Vtl15CwvHarmonicsAdditional::Vtl15CwvHarmonicsAdditional(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    // Creates the widgets that m_ui points to; until then its pointers are null, so the row setup
    // and the connections have to follow it.
    m_ui.setupUi(this);

    m_kFactorRow.logCheckBox = m_ui.KFactorLogEvents;
    m_kFactorRow.addThresholdWidget(kMaximumThreshold, kAnyChannel, m_ui.KFactorEventsMax);
    m_kFactorRow.dependentWidgets.append(m_ui.label_121);

    // One connection serves every widget that forwards its change to signalDataChanged.
    // slotChanged is overloaded, so QOverload has to pick the version without arguments.
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvHarmonicsAdditional::slotChanged));
    for (Vtl15CwgAggregationCheck* check : {m_ui.KFactorCheckBoxes, m_ui.AnglesCheckBoxes,
                                            m_ui.ActiveCheckBoxes, m_ui.ReactiveCheckBoxes})
        connect(check, &Vtl15CwgAggregationCheckPrivate::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    connect(m_ui.KFactorEventsMax, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    // Goes straight to the int overload, because stateChanged carries the check state.
    connect(m_ui.KFactorLogEvents, &QCheckBox::stateChanged, this,
            QOverload<int>::of(&Vtl15CwvHarmonicsAdditional::slotChanged));
}

void Vtl15CwvHarmonicsAdditional::retranslate()
{
    m_ui.retranslateUi(this);
    for (Vtl15CwgAggregationCheck* check : {m_ui.KFactorCheckBoxes, m_ui.AnglesCheckBoxes,
                                            m_ui.ActiveCheckBoxes, m_ui.ReactiveCheckBoxes})
        check->retranslateUi();
    // Comes last, after the form and the aggregation boxes have their new texts.
    refresh();
}

void Vtl15CwvHarmonicsAdditional::showEvent(QShowEvent*)
{
    setFocus(Qt::OtherFocusReason);
    refresh();
}

// K-factor is written twice, to the aggregation and to the event; the other three measures have no
// event here. A measure added to one of store() and load() must be added to the other.
void Vtl15CwvHarmonicsAdditional::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_ui.KFactorCheckBoxes->store(point.aggregate(), MTCurrentKFactor);
    m_ui.AnglesCheckBoxes->store(point.aggregate(), MTAngleBetweenHarmonics);
    m_ui.ActiveCheckBoxes->store(point.aggregate(), MTPHarmonics);
    m_ui.ReactiveCheckBoxes->store(point.aggregate(), MTQHarmonics);
    m_kFactorRow.store(point.event(), MTCurrentKFactor);
}

// No range or list has to be prepared on this page; load() alone fills the widgets.
void Vtl15CwvHarmonicsAdditional::populate() { }

void Vtl15CwvHarmonicsAdditional::load()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_ui.KFactorCheckBoxes->load(point.aggregate(), MTCurrentKFactor);
    m_ui.AnglesCheckBoxes->load(point.aggregate(), MTAngleBetweenHarmonics);
    m_ui.ActiveCheckBoxes->load(point.aggregate(), MTPHarmonics);
    m_ui.ReactiveCheckBoxes->load(point.aggregate(), MTQHarmonics);
    m_kFactorRow.load(point.event(), MTCurrentKFactor);
}

// Asks isEditable() once, so the event row and all four boxes get the same state.
void Vtl15CwvHarmonicsAdditional::updateEditable()
{
    const bool editable = isEditable();
    m_kFactorRow.updateEditable(editable);
    for (Vtl15CwgAggregationCheck* check : {m_ui.KFactorCheckBoxes, m_ui.AnglesCheckBoxes,
                                            m_ui.ActiveCheckBoxes, m_ui.ReactiveCheckBoxes})
        check->setInteractive(editable);
}

} // namespace Vtl15
