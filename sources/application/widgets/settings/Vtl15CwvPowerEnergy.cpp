#include "Vtl15CwvPowerEnergy.h"

#include "FormWidgets.h"

#include "FormFont.h"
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
#include <QtGui/QFont>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kInstant = 131;
constexpr int kUpperLimit = 2;
constexpr MeasureType kActive = MTEnergyPPositive;
constexpr MeasureType kReactive = MTEnergyQPositive;
constexpr MeasureType kApparent = MTEnergyS;
// Reactive energy per quadrant: qI, qII, qIII, qIV.
constexpr MeasureType kQuadrants[4] = {MTEnergyQLPositive, MTEnergyQCNegative, MTEnergyQLNegative,
                                       MTEnergyQCPositive};

QFrame* line(QWidget* parent, const char* name)
{
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

Vtl15CwgDoubleSpinBox* limitBox(QWidget* parent, const char* name)
{
    auto* box = named(new Vtl15CwgDoubleSpinBox(parent), name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* text = named(new QLabel(parent), name);
    text->setFont(formFont(false));
    return text;
}

} // namespace

Vtl15CwvPowerEnergy::Vtl15CwvPowerEnergy(QWidget* parent)
    : Vtl15IwvSettings4Q(parent)
    , m_reactiveRows(4)
{
    setupUi();
    initializeQuadrants();

    m_activeRow.logCheckBox = m_activeLogEvents;
    m_activeRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_activeMax);
    m_activeRow.unitCombo = m_activeUnit;
    m_activeRow.dependentWidgets << m_activeLabel;
    for (int row = 0; row < 4; ++row) {
        EventRow& reactive = m_reactiveRows[row];
        reactive.logCheckBox = m_reactiveLogEvents;
        reactive.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_reactiveMax[row]);
        reactive.unitCombo = m_reactiveUnit;
        reactive.dependentWidgets << m_reactiveLabels[row];
    }
    m_apparentRow.logCheckBox = m_apparentLogEvents;
    m_apparentRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_apparentMax);
    m_apparentRow.unitCombo = m_apparentUnit;
    m_apparentRow.dependentWidgets << m_apparentLabel;

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvPowerEnergy::slotChanged));
    for (Vtl15CwgDoubleSpinBox* box : {m_activeMax, m_reactiveMax[0], m_reactiveMax[1],
                                       m_reactiveMax[2], m_reactiveMax[3], m_apparentMax})
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgCheckBox* box : {m_activeAggregate, m_reactiveAggregate, m_apparentAggregate,
                                  m_activeLogEvents, m_reactiveLogEvents, m_apparentLogEvents})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvPowerEnergy::slotChanged));
    for (Vtl15CwgComboBox* unit : {m_activeUnit, m_reactiveUnit, m_apparentUnit})
        connect(unit, &Vtl15CwgComboBox::signalChanged, this,
                &Vtl15CwvPowerEnergy::slotViewChanged);
}

void Vtl15CwvPowerEnergy::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwvPowerEnergy"));
    auto* grid = named(new QGridLayout(this), "gridLayout");

    const auto group = [this](const char* name) {
        auto* box = named(new QGroupBox(this), name);
        box->setFont(formFont(true));
        return box;
    };
    const auto checkBox = [](QWidget* parent, const char* name) {
        auto* box = named(new Vtl15CwgCheckBox(parent), name);
        box->setFont(formFont(false));
        return box;
    };

    // One energy with a single limit: "Log", a line, "Log events", then the limit row.
    const auto singleGroup = [&](QGroupBox* box, Vtl15CwgCheckBox*& aggregate,
                                 Vtl15CwgCheckBox*& logEvents, QLabel*& maxLabel,
                                 Vtl15CwgDoubleSpinBox*& maximum, Vtl15CwgComboBox*& unit,
                                 const char* names[7]) {
        auto* layout = named(new QGridLayout(box), names[5]);
        aggregate = checkBox(box, names[0]);
        logEvents = checkBox(box, names[1]);
        maxLabel = label(box, names[2]);
        maximum = limitBox(box, names[3]);
        unit = named(new Vtl15CwgComboBox(box), names[4]);
        layout->addWidget(aggregate, 0, 0, 1, 3);
        layout->addWidget(line(box, names[6]), 1, 0, 1, 3);
        layout->addWidget(logEvents, 2, 0, 1, 3);
        layout->addWidget(maxLabel, 3, 0);
        layout->addWidget(maximum, 3, 1);
        layout->addWidget(unit, 3, 2);
    };

    m_activeGroup = group("groupBox_1");
    const char* activeNames[7] = {
        "activeAggregate",  "activeLogEvents", "label_11", "activeEventsMax",
        "activeEnergyUnit", "gridLayout_2",    "line"};
    singleGroup(m_activeGroup, m_activeAggregate, m_activeLogEvents, m_activeLabel, m_activeMax,
                m_activeUnit, activeNames);

    m_apparentGroup = group("groupBox_3");
    const char* apparentNames[7] = {
        "apparentAggregate",  "apparentLogEvents", "label_31", "apparentEventsMax",
        "apparentEnergyUnit", "gridLayout_3",      "line_2"};
    singleGroup(m_apparentGroup, m_apparentAggregate, m_apparentLogEvents, m_apparentLabel,
                m_apparentMax, m_apparentUnit, apparentNames);

    m_reactiveGroup = group("groupBox_2");
    auto* reactive = named(new QGridLayout(m_reactiveGroup), "gridLayout_4");
    m_reactiveAggregate = checkBox(m_reactiveGroup, "reactiveAggregate");
    m_reactiveLogEvents = checkBox(m_reactiveGroup, "reactiveLogEvents");
    m_reactiveLabels[0] = label(m_reactiveGroup, "label_21");
    m_reactiveMax[0] = limitBox(m_reactiveGroup, "reactiveEventsMaxLP");
    m_reactiveUnit = named(new Vtl15CwgComboBox(m_reactiveGroup), "reactiveEnergyUnit");
    m_quadrantLayout = named(new QVBoxLayout, "verticalLayout_4");
    m_quadrantLayout->setContentsMargins(0, 0, 0, 0);
    reactive->addWidget(m_reactiveAggregate, 0, 0, 1, 3);
    reactive->addWidget(line(m_reactiveGroup, "line_3"), 1, 0, 1, 3);
    reactive->addWidget(m_reactiveLogEvents, 2, 0, 1, 3);
    reactive->addWidget(m_reactiveLabels[0], 3, 0);
    reactive->addWidget(m_reactiveMax[0], 3, 1);
    reactive->addWidget(m_reactiveUnit, 3, 2);
    reactive->addLayout(m_quadrantLayout, 4, 0, 1, 2);
    reactive->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);

    // The holder below the apparent group keeps the three further quadrants while the
    // two-quadrant layout is shown.
    auto* holder = named(new QWidget(this), "widget_quadrants");
    auto* holderLayout = named(new QVBoxLayout(holder), "verticalLayout");
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_quadrantWidget = named(new QWidget(holder), "widget_4");
    auto* quadrants = named(new QGridLayout(m_quadrantWidget), "gridLayout_5");
    quadrants->setContentsMargins(0, 0, 0, 0);
    const char* labelNames[3] = {"label_23", "label_24", "label_25"};
    const char* boxNames[3] = {"reactiveEventsMaxCM", "reactiveEventsMaxLM", "reactiveEventsMaxCP"};
    for (int row = 1; row < 4; ++row) {
        m_reactiveLabels[row] = label(m_quadrantWidget, labelNames[row - 1]);
        m_reactiveMax[row] = limitBox(m_quadrantWidget, boxNames[row - 1]);
        quadrants->addWidget(m_reactiveLabels[row], row - 1, 0);
        quadrants->addWidget(m_reactiveMax[row], row - 1, 1);
    }
    holderLayout->addWidget(m_quadrantWidget);

    grid->addWidget(m_activeGroup, 0, 0);
    grid->addWidget(m_reactiveGroup, 0, 1, 3, 1);
    grid->addWidget(m_apparentGroup, 1, 0);
    grid->addWidget(holder, 2, 0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    setTabOrder(m_activeLogEvents, m_apparentLogEvents);
    retranslateUi();
}

void Vtl15CwvPowerEnergy::retranslateUi()
{
    m_activeGroup->setTitle(QCoreApplication::translate("Vtl15CwvPowerEnergy", "Active energy Ep"));
    m_reactiveGroup->setTitle(
        QCoreApplication::translate("Vtl15CwvPowerEnergy", "Reactive energy Eq (4-quadrant)"));
    m_apparentGroup->setTitle(
        QCoreApplication::translate("Vtl15CwvPowerEnergy", "Apparent energy Es"));
    for (Vtl15CwgCheckBox* box : {m_activeAggregate, m_reactiveAggregate, m_apparentAggregate})
        box->setText(QCoreApplication::translate("Vtl15CwvPowerEnergy", "Log"));
    for (Vtl15CwgCheckBox* box : {m_activeLogEvents, m_reactiveLogEvents, m_apparentLogEvents})
        box->setText(QCoreApplication::translate("Vtl15CwvPowerEnergy", "Log events"));
    m_activeLabel->setText(QCoreApplication::translate("Vtl15CwvPowerEnergy", "Max"));
    m_apparentLabel->setText(QCoreApplication::translate("Vtl15CwvPowerEnergy", "Max"));
    m_reactiveLabels[0]->setText(
        QCoreApplication::translate("Vtl15CwvPowerEnergy", "(qI)   Max EQL+"));
    m_reactiveLabels[1]->setText(
        QCoreApplication::translate("Vtl15CwvPowerEnergy", "(qII)  Max EQC-"));
    m_reactiveLabels[2]->setText(
        QCoreApplication::translate("Vtl15CwvPowerEnergy", "(qIII) Max EQL-"));
    m_reactiveLabels[3]->setText(
        QCoreApplication::translate("Vtl15CwvPowerEnergy", "(qIV) Max EQC+"));
}

void Vtl15CwvPowerEnergy::retranslateLayout()
{
    if (m_fourQuadrantShown) {
        m_reactiveGroup->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerEnergy", "Reactive energy Eq (4-quadrant)"));
        m_reactiveLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerEnergy", "(qI)   Max EQL+"));
    } else {
        m_reactiveGroup->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerEnergy", "Reactive energy Eq"));
        m_reactiveLabels[0]->setText(QCoreApplication::translate("Vtl15CwvPowerEnergy", "Max"));
    }
}

void Vtl15CwvPowerEnergy::retranslate()
{
    retranslateUi();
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

void Vtl15CwvPowerEnergy::slotViewChanged()
{
    Vtl15CpsEvent& event = document().currentMeasurementPoint().event();
    event.unitChoice().setUnitIndex(kActive, m_activeUnit->currentIndex());
    if (isFourQuadrant()) {
        const bool blocked = event.blockSignals(true);
        for (int row = 0; row < 3; ++row)
            event.unitChoice().setUnitIndex(kQuadrants[row], m_reactiveUnit->currentIndex());
        event.blockSignals(blocked);
        event.unitChoice().setUnitIndex(kQuadrants[3], m_reactiveUnit->currentIndex());
    } else {
        event.unitChoice().setUnitIndex(kReactive, m_reactiveUnit->currentIndex());
    }
    event.unitChoice().setUnitIndex(kApparent, m_apparentUnit->currentIndex());
    // The limits are shown in the chosen unit: left in the old one, the next store would read
    // them in the new one.
    refresh();
}

void Vtl15CwvPowerEnergy::load()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    Vtl15CpsEvent& event = point.event();
    const auto loadAggregate = [&aggregate](Vtl15CwgCheckBox* box, MeasureType measure) {
        box->setEnabled(aggregate.isSourceAvailable(measure, kInstant));
        box->setChecked(aggregate.isCheckedForSource(measure, kInstant));
    };

    loadAggregate(m_activeAggregate, kActive);
    if (isFourQuadrant()) {
        loadAggregate(m_reactiveAggregate, kQuadrants[0]);
        // The quadrants share one unit box, which each row reads its limit back in: all four are
        // shown in the unit of the last quadrant (the one the box ends on), whatever units the
        // document stores for the others, so a limit is never read back in a unit it was not
        // shown in. The document's unit choices are put back as they were.
        Vtl15CpsEventUnitChoice& units = event.unitChoice();
        const int shared = units.unitIndex(kQuadrants[3]);
        int own[3] = {};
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
        loadAggregate(m_reactiveAggregate, kReactive);
        m_reactiveRows[0].load(event, kReactive);
    }
    loadAggregate(m_apparentAggregate, kApparent);
    m_activeRow.load(event, kActive);
    m_apparentRow.load(event, kApparent);
}

void Vtl15CwvPowerEnergy::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsAggregate& aggregate = point.aggregate();
    Vtl15CpsEvent& event = point.event();

    aggregate.setChecked(kActive, kInstant, m_activeAggregate->isChecked());
    if (isFourQuadrant()) {
        for (MeasureType measure : kQuadrants)
            aggregate.setChecked(measure, kInstant, m_reactiveAggregate->isChecked());
        // The section notifies once, with the last quadrant.
        const bool blocked = event.blockSignals(true);
        for (int row = 0; row < 3; ++row)
            m_reactiveRows[row].store(event, kQuadrants[row]);
        event.blockSignals(blocked);
        m_reactiveRows[3].store(event, kQuadrants[3]);
    } else {
        aggregate.setChecked(kReactive, kInstant, m_reactiveAggregate->isChecked());
        m_reactiveRows[0].store(event, kReactive);
    }
    aggregate.setChecked(kApparent, kInstant, m_apparentAggregate->isChecked());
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
    for (Vtl15CwgCheckBox* box : {m_activeAggregate, m_reactiveAggregate, m_apparentAggregate})
        box->setInteractive(editable);
}

void Vtl15CwvPowerEnergy::showFourQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate)
{
    m_quadrantLayout->addWidget(m_quadrantWidget);
    m_quadrantWidget->setVisible(true);
    m_fourQuadrantShown = true;
    retranslateLayout();

    m_twoQuadrantAggregate = aggregate.isCheckedForSource(kReactive, kInstant);
    m_twoQuadrantEvent = event.isEventChecked(kReactive);
    aggregate.setChecked(kReactive, kInstant, false);
    const bool blocked = event.blockSignals(true);
    event.setEventChecked(kReactive, false);
    event.blockSignals(blocked);
}

void Vtl15CwvPowerEnergy::showTwoQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate)
{
    m_quadrantLayout->removeWidget(m_quadrantWidget);
    m_quadrantWidget->setVisible(false);
    m_fourQuadrantShown = false;
    retranslateLayout();

    aggregate.setChecked(kReactive, kInstant, m_twoQuadrantAggregate);
    const bool blocked = event.blockSignals(true);
    event.setEventChecked(kReactive, m_twoQuadrantEvent);
    event.blockSignals(blocked);
}

void Vtl15CwvPowerEnergy::saveTwoQuadrantState()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_twoQuadrantAggregate = point.aggregate().isCheckedForSource(kReactive, kInstant);
    m_twoQuadrantEvent = point.event().isEventChecked(kReactive);
}

} // namespace Vtl15
