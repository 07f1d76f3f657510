#include "Vtl15CwvPowerCoefficients.h"

#include "FormFont.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kLowerLimit = 1;
constexpr int kUpperLimit = 2;
// The aggregation sources of the two-quadrant tan(φ), in the order they are remembered.
constexpr int kSources[4] = {131, 129, 128, 130};
constexpr MeasureType kTanPhi = MTPowerTanPhi;
constexpr MeasureType kQuadrants[4] = {MTPowerTanPhiLPositive, MTPowerTanPhiCNegative,
                                       MTPowerTanPhiLNegative, MTPowerTanPhiCPositive};

QFrame* line(QWidget* parent, QFrame::Shape shape, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

template <typename T>
T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// One tan(φ) limit: label, sign and box in a small widget of its own.
struct LimitNames
{
    const char* label;
    const char* sign; // "_space" or "_minus"
    const char* box;
    const char* holder;
    const char* layout;
};

// Per quadrant L+, C-, L-, C+: the upper, then the lower limit.
const LimitNames kLimits[4][2] = {
    {{"label_24", "label_24_space", "spinBox_maxTanLP", "widget", "horizontalLayout_3"},
     {"label_25", "label_25_space", "spinBox_minTanLP", "widget_2", "horizontalLayout_4"}},
    {{"label_26", "label_26_minus", "spinBox_maxTanCN", "widget_3", "horizontalLayout_5"},
     {"label_27", "label_27_minus", "spinBox_minTanCN", "widget_4", "horizontalLayout_6"}},
    {{"label_28", "label_28_space", "spinBox_maxTanLN", "widget_5", "horizontalLayout_7"},
     {"label_23", "label_23_space", "spinBox_minTanLN", "widget_6", "horizontalLayout_8"}},
    {{"label_21", "label_21_minus", "spinBox_maxTanCP", "widget_7", "horizontalLayout_9"},
     {"label_22", "label_22_minus", "spinBox_minTanCP", "widget_8", "horizontalLayout_10"}},
};

} // namespace

Vtl15CwvPowerCoefficients::Vtl15CwvPowerCoefficients(QWidget* parent)
    : Vtl15IwvSettings4Q(parent)
    , m_tgRows(4)
{
    setupUi();
    initializeQuadrants();

    m_pfRow.logCheckBox = m_pfLogEvents;
    m_pfRow.addThresholdWidget(kLowerLimit, MeasureChannel_Any, m_pfLimits->minimumSpinBox());
    m_pfRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_pfLimits->maximumSpinBox());
    m_pfRow.dependentWidgets << m_pfMin << m_pfMax;
    m_dpfRow.logCheckBox = m_dpfLogEvents;
    m_dpfRow.addThresholdWidget(kLowerLimit, MeasureChannel_Any, m_dpfLimits->minimumSpinBox());
    m_dpfRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_dpfLimits->maximumSpinBox());
    m_dpfRow.dependentWidgets << m_dpfMin << m_dpfMax;
    for (int row = 0; row < 4; ++row) {
        EventRow& tg = m_tgRows[row];
        tg.logCheckBox = m_tgLogEvents;
        tg.addThresholdWidget(kLowerLimit, MeasureChannel_Any, m_tgMin[row]);
        tg.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_tgMax[row]);
        tg.dependentWidgets << m_tgMinLabels[row] << m_tgMaxLabels[row];
    }

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            &Vtl15CwvPowerCoefficients::slotStoreAndUpdate);
    for (Vtl15CwgAggregationCheck* aggregation :
         {m_pfAggregation, m_dpfAggregation, m_tgAggregation})
        connect(aggregation, &Vtl15CwgAggregationCheck::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgMinMax* limits : {m_pfLimits, m_dpfLimits})
        connect(limits, &Vtl15CwgMinMax::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    for (int row = 0; row < 4; ++row) {
        for (Vtl15CwgDoubleSpinBox* box : {m_tgMax[row], m_tgMin[row]})
            connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                    &Vtl15IwvSettings::signalDataChanged);
    }
    for (Vtl15CwgCheckBox* box : {m_pfLogEvents, m_dpfLogEvents, m_tgLogEvents})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvPowerCoefficients::slotChanged));
}

void Vtl15CwvPowerCoefficients::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwvPowerCoefficients"));
    auto* grid = named(new QGridLayout(this), QStringLiteral("gridLayout"));

    const auto labelOf = [](QWidget* parent, const QString& name) {
        auto* label = named(new QLabel(parent), name);
        label->setFont(formFont(false));
        return label;
    };
    const auto coefficientGroup =
        [&](const QString& groupName, const QString& prefix, const QString& layoutName,
            const QString& eventsName, const QString& lineName, const QString& maxName,
            const QString& minName, QGroupBox*& box, Vtl15CwgAggregationCheck*& aggregation,
            Vtl15CwgCheckBox*& logEvents, QLabel*& maxLabel, QLabel*& minLabel,
            Vtl15CwgMinMax*& limits) {
            box = named(new QGroupBox(this), groupName);
            box->setFont(formFont(true));
            auto* layout = named(new QVBoxLayout(box), layoutName);
            aggregation = named(new Vtl15CwgAggregationCheck(box), prefix + "CheckBoxes");
            aggregation->setFocusPolicy(Qt::TabFocus);
            layout->addWidget(aggregation);
            layout->addWidget(line(box, QFrame::HLine, lineName));
            auto* events = named(new QGridLayout, eventsName);
            logEvents = named(new Vtl15CwgCheckBox(box), prefix + "LogEvents");
            logEvents->setFont(formFont(false));
            maxLabel = labelOf(box, maxName);
            minLabel = labelOf(box, minName);
            limits = named(new Vtl15CwgMinMax(box), prefix + "EventsMinMax");
            limits->setFocusPolicy(Qt::TabFocus);
            events->addWidget(logEvents, 0, 0, 1, 2);
            events->addWidget(maxLabel, 1, 0);
            events->addWidget(minLabel, 2, 0);
            events->addWidget(limits, 1, 1, 2, 1);
            layout->addLayout(events);
            layout->addStretch();
        };
    coefficientGroup("groupBox", "PF", "verticalLayout", "gridLayout_2", "line", "label_8",
                     "label_7", m_pfGroup, m_pfAggregation, m_pfLogEvents, m_pfMax, m_pfMin,
                     m_pfLimits);
    coefficientGroup("groupDPF", "DPF", "verticalLayout_3", "gridLayout_3", "line_2", "label_17",
                     "label_16", m_dpfGroup, m_dpfAggregation, m_dpfLogEvents, m_dpfMax, m_dpfMin,
                     m_dpfLimits);

    const auto limitWidget = [&](QWidget* parent, const LimitNames& names, QLabel*& label,
                                 QLabel*& sign, Vtl15CwgDoubleSpinBox*& box) {
        auto* holder = named(new QWidget(parent), QLatin1String(names.holder));
        auto* layout = named(new QHBoxLayout(holder), QLatin1String(names.layout));
        layout->setContentsMargins(0, 0, 0, 0);
        label = labelOf(holder, QLatin1String(names.label));
        sign = labelOf(holder, QLatin1String(names.sign));
        sign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box = named(new Vtl15CwgDoubleSpinBox(holder), QLatin1String(names.box));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(label);
        layout->addWidget(sign);
        layout->addWidget(box);
        return holder;
    };

    m_tgGroup = named(new QGroupBox(this), QStringLiteral("groupTg"));
    m_tgGroup->setFont(formFont(true));
    auto* tg = named(new QHBoxLayout(m_tgGroup), QStringLiteral("horizontalLayout"));
    m_tgAggregation = named(new Vtl15CwgAggregationCheck(m_tgGroup), "tgCheckBoxes");
    m_tgAggregation->setFocusPolicy(Qt::TabFocus);
    tg->addWidget(m_tgAggregation);
    tg->addWidget(line(m_tgGroup, QFrame::VLine, QStringLiteral("line_3")));
    auto* tgEvents = named(new QVBoxLayout, QStringLiteral("verticalLayout_4"));
    m_tgLogEvents = named(new Vtl15CwgCheckBox(m_tgGroup), "tgLogEvents");
    m_tgLogEvents->setFont(formFont(false));
    tgEvents->addWidget(m_tgLogEvents);
    auto* firstQuadrant = named(new QHBoxLayout, QStringLiteral("horizontalLayout_2"));
    firstQuadrant->addWidget(
        limitWidget(m_tgGroup, kLimits[0][0], m_tgMaxLabels[0], m_tgSigns[0], m_tgMax[0]));
    firstQuadrant->addWidget(
        limitWidget(m_tgGroup, kLimits[0][1], m_tgMinLabels[0], m_tgSigns[1], m_tgMin[0]));
    tgEvents->addLayout(firstQuadrant);
    m_quadrantLayout = new QVBoxLayout;
    m_quadrantLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_quadrantLayout->setContentsMargins(0, 0, 0, 0);
    tgEvents->addLayout(m_quadrantLayout);
    tgEvents->addStretch();
    tg->addLayout(tgEvents);

    // The holder below the tan(φ) group keeps the further quadrants while two are shown.
    auto* holder = named(new QWidget(this), QStringLiteral("widget_quadrants"));
    auto* holderLayout = named(new QVBoxLayout(holder), QStringLiteral("verticalLayout_5"));
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_quadrantWidget = named(new QWidget(holder), QStringLiteral("widget_10"));
    auto* quadrants = named(new QGridLayout(m_quadrantWidget), QStringLiteral("gridLayout_4"));
    quadrants->setContentsMargins(0, 0, 0, 0);
    for (int row = 1; row < 4; ++row) {
        quadrants->addWidget(limitWidget(m_quadrantWidget, kLimits[row][0], m_tgMaxLabels[row],
                                         m_tgSigns[2 * row], m_tgMax[row]),
                             row - 1, 0);
        quadrants->addWidget(limitWidget(m_quadrantWidget, kLimits[row][1], m_tgMinLabels[row],
                                         m_tgSigns[2 * row + 1], m_tgMin[row]),
                             row - 1, 1);
    }
    holderLayout->addWidget(m_quadrantWidget);

    grid->addWidget(m_pfGroup, 0, 0);
    grid->addWidget(m_dpfGroup, 0, 1);
    grid->addWidget(m_tgGroup, 1, 0, 1, 2);
    grid->addWidget(holder, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    setTabOrder(m_pfLogEvents, m_pfLimits);
    setTabOrder(m_pfLimits, m_dpfLogEvents);
    setTabOrder(m_dpfLogEvents, m_dpfLimits);
    setTabOrder(m_dpfLimits, m_tgLogEvents);
    m_dpfGroup->setTitle(QStringLiteral("cos(φ)"));
    retranslateUi();
}

void Vtl15CwvPowerCoefficients::retranslateUi()
{
    m_pfGroup->setTitle(QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Power factor"));
    m_tgGroup->setTitle(QCoreApplication::translate("Vtl15CwvPowerCoefficients", "tan(φ)"));
    for (Vtl15CwgCheckBox* box : {m_pfLogEvents, m_dpfLogEvents, m_tgLogEvents})
        box->setText(QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Log events"));
    for (QLabel* label : {m_pfMax, m_dpfMax})
        label->setText(QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Max"));
    for (QLabel* label : {m_pfMin, m_dpfMin})
        label->setText(QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Min"));
    m_tgMaxLabels[0]->setText(
        QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Max tan(φ) L+"));
    m_tgMinLabels[0]->setText(
        QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Min tan(φ) L+"));
    m_tgMaxLabels[1]->setText(
        QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Max tan(φ) C- "));
    m_tgMinLabels[1]->setText(
        QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Min tan(φ) C- "));
    m_tgMaxLabels[2]->setText(
        QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Max tan(φ) L-  "));
    m_tgMinLabels[2]->setText(
        QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Min tan(φ) L-  "));
    m_tgMaxLabels[3]->setText(
        QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Max tan(φ) C+"));
    m_tgMinLabels[3]->setText(
        QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Min tan(φ) C+"));
    for (int index = 0; index < 8; ++index) {
        const bool capacitive = index / 2 == 1 || index / 2 == 3;
        m_tgSigns[index]->setText(capacitive ? QStringLiteral("-") : QString());
    }
}

void Vtl15CwvPowerCoefficients::retranslateLayout()
{
    if (m_fourQuadrantShown) {
        m_tgGroup->setTitle(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "tan(φ) (4-quadrant)"));
        m_tgMaxLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Max tan(φ) L+"));
        m_tgMinLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Min tan(φ) L+"));
    } else {
        m_tgGroup->setTitle(QCoreApplication::translate("Vtl15CwvPowerCoefficients", "tan(φ)"));
        m_tgMaxLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Max tan(φ)"));
        m_tgMinLabels[0]->setText(
            QCoreApplication::translate("Vtl15CwvPowerCoefficients", "Min tan(φ)"));
    }
}

void Vtl15CwvPowerCoefficients::retranslate()
{
    retranslateUi();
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
    m_pfAggregation->load(aggregate, MTPowerPF);
    m_dpfAggregation->load(aggregate, MTPowerDPF);
    if (isFourQuadrant()) {
        for (int row = 0; row < 4; ++row) {
            m_tgAggregation->load(aggregate, kQuadrants[row]);
            m_tgRows[row].load(event, kQuadrants[row]);
        }
    } else {
        m_tgAggregation->load(aggregate, kTanPhi);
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
    m_pfAggregation->store(aggregate, MTPowerPF);
    m_dpfAggregation->store(aggregate, MTPowerDPF);
    if (isFourQuadrant()) {
        for (int row = 0; row < 4; ++row) {
            m_tgAggregation->store(aggregate, kQuadrants[row]);
            // The event section notifies once, with the last quadrant, so that a change of a
            // limit or of the event flag still reaches the document.
            if (row < 3) {
                const bool blocked = event.blockSignals(true);
                m_tgRows[row].store(event, kQuadrants[row]);
                event.blockSignals(blocked);
            } else {
                m_tgRows[row].store(event, kQuadrants[row]);
            }
        }
    } else {
        m_tgAggregation->store(aggregate, kTanPhi);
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
    for (EventRow& row : m_tgRows)
        row.updateEditable(editable);
    for (Vtl15CwgAggregationCheck* aggregation :
         {m_pfAggregation, m_dpfAggregation, m_tgAggregation})
        aggregation->setInteractive(editable);
}

void Vtl15CwvPowerCoefficients::showFourQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate)
{
    m_quadrantLayout->addWidget(m_quadrantWidget);
    m_quadrantWidget->setVisible(true);
    m_fourQuadrantShown = true;
    retranslateLayout();

    for (int index = 0; index < 4; ++index) {
        m_twoQuadrantAggregates[index] = aggregate.isCheckedForSource(kTanPhi, kSources[index]);
        aggregate.setChecked(kTanPhi, kSources[index], false);
    }
    m_twoQuadrantEvent = event.isEventChecked(kTanPhi);
    const bool blocked = event.blockSignals(true);
    event.setEventChecked(kTanPhi, false);
    event.blockSignals(blocked);
}

void Vtl15CwvPowerCoefficients::showTwoQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate)
{
    m_quadrantLayout->removeWidget(m_quadrantWidget);
    m_quadrantWidget->setVisible(false);
    m_fourQuadrantShown = false;
    retranslateLayout();

    for (int index = 0; index < 4; ++index)
        aggregate.setChecked(kTanPhi, kSources[index], m_twoQuadrantAggregates[index]);
    const bool blocked = event.blockSignals(true);
    event.setEventChecked(kTanPhi, m_twoQuadrantEvent);
    event.blockSignals(blocked);
}

void Vtl15CwvPowerCoefficients::saveTwoQuadrantState()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    for (int index = 0; index < 4; ++index)
        m_twoQuadrantAggregates[index] =
            point.aggregate().isCheckedForSource(kTanPhi, kSources[index]);
    m_twoQuadrantEvent = point.event().isEventChecked(kTanPhi);
}

} // namespace Vtl15
