#include "Vtl15CwvPowerPower.h"

#include "FormFont.h"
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
#include <QtGui/QFont>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kBudeanu = 0;
constexpr int kIeee1459 = 1;
constexpr int kLowerLimit = 1;
constexpr int kUpperLimit = 2;

QFrame* line(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

struct GroupNames
{
    const char* group;
    const char* prefix; // of the aggregation, event, limits and unit widgets
    const char* maxLabel;
    const char* minLabel;
};

const GroupNames kNames[] = {
    {"groupBox_1", "P", "label_122", "label_123"},
    {"groupBox_2", "Q", "label_222", "label_223"},
    {"groupBox_3", "S", "label_322", "label_323"},
    {"groupBox_4", "D", "label_422", "label_423"},
};

} // namespace

quint8 Vtl15CwvPowerPower::reactiveMeasure(int method)
{
    return method == kBudeanu ? MTPowerQBudeanu : MTPowerQIEEE1459;
}

quint8 Vtl15CwvPowerPower::distortionMeasure(int method)
{
    return method == kBudeanu ? MTPowerDBudeanu : MTPowerDIEEE1459;
}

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
    setupUi();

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
        connect(widgets.unit, &Vtl15CwgComboBox::signalChanged, this,
                &Vtl15CwvPowerPower::slotViewChanged);
    }
    for (QRadioButton* button : {m_budeanu, m_ieee1459})
        connect(button, &QRadioButton::clicked, this, &Vtl15IwvSettings::signalDataChanged);
}

void Vtl15CwvPowerPower::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwvPowerPower"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    for (int group = 0; group < GroupCount; ++group) {
        const GroupNames& names = kNames[group];
        const QString prefix = QLatin1String(names.prefix);
        Group& widgets = m_groups[group];
        widgets.box = new QGroupBox(this);
        widgets.box->setObjectName(QLatin1String(names.group));
        widgets.box->setFont(formFont(true));
        auto* layout = new QVBoxLayout(widgets.box);
        layout->setObjectName(group == 0 ? QStringLiteral("verticalLayout")
                                         : QStringLiteral("verticalLayout_%1").arg(group + 1));

        widgets.aggregation = new Vtl15CwgAggregationCheck(widgets.box);
        widgets.aggregation->setObjectName(prefix + QStringLiteral("CheckBoxes"));
        widgets.aggregation->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(widgets.aggregation);
        layout->addWidget(
            line(widgets.box,
                 group == 0 ? QStringLiteral("line") : QStringLiteral("line_%1").arg(group + 1)));

        auto* events = new QGridLayout;
        events->setObjectName(QStringLiteral("gridLayout_%1").arg(group + 2));
        widgets.logEvents = new Vtl15CwgCheckBox(widgets.box);
        widgets.logEvents->setObjectName(prefix + QStringLiteral("LogEvents"));
        widgets.logEvents->setFont(formFont(false));
        widgets.maxLabel = new QLabel(widgets.box);
        widgets.maxLabel->setObjectName(QLatin1String(names.maxLabel));
        widgets.minLabel = new QLabel(widgets.box);
        widgets.minLabel->setObjectName(QLatin1String(names.minLabel));
        for (QLabel* label : {widgets.maxLabel, widgets.minLabel})
            label->setFont(formFont(false));
        widgets.limits = new Vtl15CwgMinMax(widgets.box);
        widgets.limits->setObjectName(prefix + QStringLiteral("EventsMinMax"));
        widgets.limits->setFocusPolicy(Qt::TabFocus);
        widgets.unit = new Vtl15CwgComboBox(widgets.box);
        widgets.unit->setObjectName(prefix + QStringLiteral("Unit"));
        events->addWidget(widgets.logEvents, 0, 0, 1, 3);
        events->addWidget(widgets.maxLabel, 1, 0);
        events->addWidget(widgets.minLabel, 2, 0);
        events->addWidget(widgets.limits, 1, 1, 2, 1);
        events->addWidget(widgets.unit, 1, 2, 2, 1);
        layout->addLayout(events);
        layout->addStretch();
    }
    grid->addWidget(m_groups[P].box, 0, 0);
    grid->addWidget(m_groups[Q].box, 0, 1);
    grid->addWidget(m_groups[S].box, 1, 0);
    grid->addWidget(m_groups[D].box, 1, 1);
    grid->addWidget(line(this, QStringLiteral("line_5")), 2, 0, 1, 2);

    m_methodGroup = new QGroupBox(this);
    m_methodGroup->setObjectName(QStringLiteral("groupBox"));
    m_methodGroup->setFont(formFont(true));
    auto* methods = new QHBoxLayout(m_methodGroup);
    methods->setObjectName(QStringLiteral("horizontalLayout"));
    m_ieee1459 = new QRadioButton(m_methodGroup);
    m_ieee1459->setObjectName(QStringLiteral("registrationTypeIEEE1549"));
    m_budeanu = new QRadioButton(m_methodGroup);
    m_budeanu->setObjectName(QStringLiteral("registrationTypeBudeanu"));
    for (QRadioButton* button : {m_ieee1459, m_budeanu}) {
        button->setFont(formFont(false));
        methods->addWidget(button);
    }
    methods->addStretch();
    grid->addWidget(m_methodGroup, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);

    QWidget* order[] = {m_groups[P].limits, m_groups[P].unit, m_groups[Q].logEvents,
                        m_groups[Q].limits, m_groups[Q].unit, m_groups[S].logEvents,
                        m_groups[S].limits, m_groups[S].unit, m_groups[D].logEvents,
                        m_groups[D].limits, m_groups[D].unit};
    for (std::size_t index = 1; index < std::size(order); ++index)
        setTabOrder(order[index - 1], order[index]);
    retranslateUi();
}

void Vtl15CwvPowerPower::retranslateUi()
{
    m_methodGroup->setTitle(
        QCoreApplication::translate("Vtl15CwvPowerPower", "Reactive power calculation method"));
    m_ieee1459->setText(QCoreApplication::translate("Vtl15CwvPowerPower", "IEEE 1459"));
    m_budeanu->setText(QCoreApplication::translate("Vtl15CwvPowerPower", "Budeanu"));
    m_groups[P].box->setTitle(QCoreApplication::translate("Vtl15CwvPowerPower", "Active power P"));
    m_groups[Q].box->setTitle(QCoreApplication::translate("Vtl15CwvPowerPower", "Reactive power"));
    m_groups[S].box->setTitle(
        QCoreApplication::translate("Vtl15CwvPowerPower", "Apparent power S"));
    m_groups[D].box->setTitle(
        QCoreApplication::translate("Vtl15CwvPowerPower", "Distortion power"));
    for (const Group& widgets : m_groups) {
        widgets.logEvents->setText(QCoreApplication::translate("Vtl15CwvPowerPower", "Log events"));
        widgets.maxLabel->setText(QCoreApplication::translate("Vtl15CwvPowerPower", "Max"));
        widgets.minLabel->setText(QCoreApplication::translate("Vtl15CwvPowerPower", "Min"));
        widgets.unit->setToolTip(QCoreApplication::translate("Vtl15CwvPowerPower", "Unit"));
    }
}

void Vtl15CwvPowerPower::retranslate()
{
    retranslateUi();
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
        m_budeanu->setChecked(true);
    } else if (method == kIeee1459) {
        m_groups[Q].box->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerPower", "Reactive power Q_1"));
        m_groups[D].box->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerPower", "Distortion power S_N"));
        m_ieee1459->setChecked(true);
    } else {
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
    m_groups[P].aggregation->store(aggregate, MTPowerP);
    m_groups[P].aggregation->store(aggregate, MTPositivePowerP);
    m_groups[P].aggregation->store(aggregate, MTNegativePowerP);
    for (int group : {Q, S, D})
        m_groups[group].aggregation->store(aggregate, measureOf(group, method));
    for (int group = 0; group < GroupCount; ++group)
        m_rows[group].store(point.event(), measureOf(group, method));
    point.general().setPassivePowerMethod(m_budeanu->isChecked() ? kBudeanu : kIeee1459);
}

void Vtl15CwvPowerPower::updateEditable()
{
    const bool editable = isEditable();
    for (int group = 0; group < GroupCount; ++group) {
        m_rows[group].updateEditable(editable);
        m_groups[group].aggregation->setInteractive(editable);
    }
    m_budeanu->setEnabled(editable);
    m_ieee1459->setEnabled(editable);
}

} // namespace Vtl15
