/*
 * Moves the logging, event limits and units of the four power groups P, Q, S and D between the
 * form and the current measurement point. The measures behind Q and D depend on the calculation
 * method stored in the point, so load(), store() and slotViewChanged() read that method first and
 * translate group to measure with measureOf(). Edits of limits, check boxes and method are
 * reported through slotChanged(); a new unit goes through slotViewChanged(), which leaves the
 * limits alone.
 */
#include "Vtl15CwvPowerPower.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace Vtl15 {

namespace {

// These are the numbers passivePowerMethod() returns and setPassivePowerMethod() takes, so they
// belong to the document and not just to this page.
constexpr int kBudeanu = 0;
constexpr int kIeee1459 = 1;
constexpr int kLowerLimit = 1;
constexpr int kUpperLimit = 2;

} // namespace

// Whatever is not kBudeanu counts as IEEE 1459, so an unknown method such as 2 still gives a
// measure; load() is where it is reported. The result is a quint8, which limits the measure
// numbers to 255.
quint8 Vtl15CwvPowerPower::reactiveMeasure(int method)
{
    return method == kBudeanu ? MTPowerQBudeanu : MTPowerQIEEE1459;
}

quint8 Vtl15CwvPowerPower::distortionMeasure(int method)
{
    return method == kBudeanu ? MTPowerDBudeanu : MTPowerDIEEE1459;
}

// P and S are the same measure under both methods, Q and D are not: group Q gives MTPowerQBudeanu
// for method 0 and MTPowerQIEEE1459 for method 1. An index outside the first three cases is
// treated as D.
quint8 Vtl15CwvPowerPower::measureOf(int group, int method) const
{
    switch (group) {
    case P: return MTPowerP;
    case Q: return reactiveMeasure(method);
    case S: return MTPowerS;
    default: return distortionMeasure(method);
    }
}

Vtl15CwvPowerPower::Vtl15CwvPowerPower(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    m_ui.setupUi(this);
    // The initialisers are matched to the members of Group by position. The two labels stand side
    // by side, so keep their order when a group is added.
    m_groups[P] = {m_ui.groupBox_1, m_ui.PCheckBoxes,   m_ui.PLogEvents, m_ui.label_122,
                   m_ui.label_123,  m_ui.PEventsMinMax, m_ui.PUnit};
    m_groups[Q] = {m_ui.groupBox_2, m_ui.QCheckBoxes,   m_ui.QLogEvents, m_ui.label_222,
                   m_ui.label_223,  m_ui.QEventsMinMax, m_ui.QUnit};
    m_groups[S] = {m_ui.groupBox_3, m_ui.SCheckBoxes,   m_ui.SLogEvents, m_ui.label_322,
                   m_ui.label_323,  m_ui.SEventsMinMax, m_ui.SUnit};
    m_groups[D] = {m_ui.groupBox_4, m_ui.DCheckBoxes,   m_ui.DLogEvents, m_ui.label_422,
                   m_ui.label_423,  m_ui.DEventsMinMax, m_ui.DUnit};

    // The rows hold pointers to the group's widgets, so m_groups has to be filled before this
    // loop. Unlike the aggregation control, the limits, unit and event flag are loaded and stored
    // by the row.
    for (int group = 0; group < GroupCount; ++group) {
        const Group& widgets = m_groups[group];
        EventRow& row = m_rows[group];
        row.logCheckBox = widgets.logEvents;
        row.addThresholdWidget(kLowerLimit, MeasureChannel_Any, widgets.limits->minimumSpinBox());
        row.addThresholdWidget(kUpperLimit, MeasureChannel_Any, widgets.limits->maximumSpinBox());
        row.unitCombo = widgets.unit;
        row.dependentWidgets << widgets.maxLabel << widgets.minLabel;
    }

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvPowerPower::slotChanged));
    for (const Group& widgets : m_groups) {
        connect(widgets.aggregation, &Vtl15CwgAggregationCheck::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
        connect(widgets.limits, &Vtl15CwgMinMax::signalChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
        connect(widgets.logEvents, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvPowerPower::slotChanged));
        // Kept apart from signalDataChanged, because a full store now would take the limits still
        // shown in the old unit as values of the new one: 5 would stay 5 with another meaning.
        connect(widgets.unit, &Vtl15CwgComboBox::signalChanged, this,
                &Vtl15CwvPowerPower::slotViewChanged);
    }
    // clicked() comes from the user and not from setChecked(), so the selection made by load()
    // does not start a store.
    for (QRadioButton* button : {m_ui.registrationTypeBudeanu, m_ui.registrationTypeIEEE1549})
        connect(button, &QRadioButton::clicked, this, &Vtl15IwvSettings::signalDataChanged);
}

void Vtl15CwvPowerPower::retranslate()
{
    m_ui.retranslateUi(this);
    refresh(); // gives the reactive and distortion groups their titles of the method again
}

void Vtl15CwvPowerPower::showEvent(QShowEvent* event)
{
    Vtl15IwvSettings::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    refresh();
}

void Vtl15CwvPowerPower::slotViewChanged()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    // The method comes from the document, not from the radio buttons, so the units go to the
    // measures whose limits are on screen.
    const int method = point.general().passivePowerMethod();
    for (int group = 0; group < GroupCount; ++group)
        point.event().unitChoice().setUnitIndex(measureOf(group, method),
                                                m_groups[group].unit->currentIndex());
    // The limits are shown in the chosen unit: left in the old one, the next store would read
    // them in the new one.
    refresh();
}

void Vtl15CwvPowerPower::load()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const int method = point.general().passivePowerMethod();
    if (method == kBudeanu) {
        m_groups[Q].box->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerPower", "Reactive power Q_B"));
        m_groups[D].box->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerPower", "Distortion power D"));
        m_ui.registrationTypeBudeanu->setChecked(true);
    } else if (method == kIeee1459) {
        m_groups[Q].box->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerPower", "Reactive power Q_1"));
        m_groups[D].box->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerPower", "Distortion power S_N"));
        m_ui.registrationTypeIEEE1549->setChecked(true);
    } else {
        // Titles and radio buttons keep their former state in this case, while the loops below
        // show the IEEE 1459 measures, as measureOf() falls back to them. The next store()
        // replaces the unknown number by one of the two valid methods.
        qWarning() << "Invalid passivePower mode";
    }

    for (int group = 0; group < GroupCount; ++group)
        m_groups[group].aggregation->load(point.aggregate(), measureOf(group, method));
    for (int group = 0; group < GroupCount; ++group)
        m_rows[group].load(point.event(), measureOf(group, method));
}

void Vtl15CwvPowerPower::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    // Reactive and distortion power go to the measures of the method in force before this
    // edit: a click on the other method keeps them there and shows those of the new one.
    const int method = point.general().passivePowerMethod();
    Vtl15CpsAggregate& aggregate = point.aggregate();
    // One control decides for the total, the positive and the negative active power, so the three
    // get the same aggregation. load() shows that of MTPowerP, and the event row below is stored
    // for MTPowerP alone.
    m_groups[P].aggregation->store(aggregate, MTPowerP);
    m_groups[P].aggregation->store(aggregate, MTPositivePowerP);
    m_groups[P].aggregation->store(aggregate, MTNegativePowerP);
    for (int group : {Q, S, D})
        m_groups[group].aggregation->store(aggregate, measureOf(group, method));
    for (int group = 0; group < GroupCount; ++group)
        m_rows[group].store(point.event(), measureOf(group, method));
    // Comes last, after the values on screen have gone to their measures. Example: the method is 0
    // and the user clicks IEEE 1459; the Q limits are stored for MTPowerQBudeanu, then the method
    // becomes 1, and the following load() reads MTPowerQIEEE1459.
    point.general().setPassivePowerMethod(m_ui.registrationTypeBudeanu->isChecked() ? kBudeanu
                                                                                    : kIeee1459);
}

void Vtl15CwvPowerPower::updateEditable()
{
    const bool editable = isEditable();
    // The radio buttons below are plain Qt buttons that belong to no row, so they are enabled and
    // disabled directly.
    for (int group = 0; group < GroupCount; ++group) {
        m_rows[group].updateEditable(editable);
        m_groups[group].aggregation->setInteractive(editable);
    }
    m_ui.registrationTypeBudeanu->setEnabled(editable);
    m_ui.registrationTypeIEEE1549->setEnabled(editable);
}

} // namespace Vtl15
