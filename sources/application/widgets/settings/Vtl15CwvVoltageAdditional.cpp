#include "Vtl15CwvVoltageAdditional.h"

#include "FormWidgets.h"

#include "FormFont.h"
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
#include <QtGui/QFont>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kLowerLimit = 1;
constexpr int kUpperLimit = 2;
constexpr int kInstantaneous = 131;
constexpr int kAggregationHeight = 150;
constexpr int kLowerGroupHeight = 244;
constexpr int kFieldWidth = 104;
constexpr int kMinMaxHeight = 40;

// The measure of each event row, in the order of the page's rows.
constexpr quint8 kRowMeasures[] = {MTVoltageFreq, MTVoltageCF, MTVoltageUnbalanceZero, MTVoltagePst,
                                   MTVoltagePlt};

QGroupBox* groupBox(QWidget* parent, const char* name, const char* layoutName, QVBoxLayout*& layout)
{
    auto* group = makeNamed<QGroupBox>(parent, name);
    group->setFont(formFont(true));
    layout = new QVBoxLayout(group);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(5);
    layout->setContentsMargins(2, 2, 2, 2);
    return group;
}

QFrame* panel(QWidget* parent, const char* name)
{
    auto* frame = makeNamed<QFrame>(parent, name);
    frame->setFont(formFont(false));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QFrame* line(QWidget* parent, const char* name)
{
    auto* frame = makeNamed<QFrame>(parent, name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* text = makeNamed<QLabel>(parent, name);
    text->setFont(formFont(false));
    text->setAlignment(alignment | Qt::AlignVCenter);
    return text;
}

Vtl15CwgAggregationCheck* aggregationCheck(QWidget* parent, const char* name)
{
    auto* check = makeNamed<Vtl15CwgAggregationCheck>(parent, name);
    check->setFocusPolicy(Qt::TabFocus);
    check->setMinimumHeight(kAggregationHeight);
    return check;
}

Vtl15CwgMinMax* minMax(QWidget* parent, const char* name)
{
    auto* limits = makeNamed<Vtl15CwgMinMax>(parent, name);
    limits->setFocusPolicy(Qt::TabFocus);
    return limits;
}

QSpacerItem* horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* verticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Whether the unit chosen for the measure is a plain percentage (the "% fn" option): its limits
// are then deviations shown as magnitudes beside a sign label.
bool isPercentUnitChosen(const Vtl15CpsEventOverridable& event, quint8 measure)
{
    const QList<Vtl15CpsScaleOption> options = event.unitChoice().unitOptions(measure);
    const int index = event.unitChoice().unitIndex(measure);
    return index >= 0 && index < options.size()
        && options.at(index).kind() == Vtl15CpsScaleOption::Kind_Divisor;
}

} // namespace

Vtl15CwvVoltageAdditional::Vtl15CwvVoltageAdditional(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    setupUi();
    setupRows();

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvVoltageAdditional::slotChanged));
    for (Vtl15CwgAggregationCheck* check : aggregationChecks())
        connect(check, &Vtl15CwgAggregationCheckPrivate::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgMinMax* limits : {m_frequencyLimits, m_crestFactorLimits})
        connect(limits, &Vtl15CwgMinMax::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgDoubleSpinBox* box : {m_unbalanceMax, m_flickerPstMax, m_flickerPltMax})
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgCheckBox* box :
         {m_frequencyLogEvents, m_crestFactorLogEvents, m_unbalanceLogEvents, m_flickerPst,
          m_flickerPlt, m_flickerPstLogEvents, m_flickerPltLogEvents})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvVoltageAdditional::slotChanged));
    connect(m_frequencyUnit, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15CwvVoltageAdditional::slotViewChanged);
}

void Vtl15CwvVoltageAdditional::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwvVoltageAdditional"));
    resize(745, 684);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* column = nullptr;

    // Frequency.
    m_frequencyGroup = groupBox(this, "groupBox_4", "verticalLayout", column);
    m_frequencyChecks = aggregationCheck(m_frequencyGroup, "FrequencyCheckBoxes");
    column->addWidget(m_frequencyChecks);
    column->addWidget(line(m_frequencyGroup, "line"));
    QFrame* frequencyFrame = panel(m_frequencyGroup, "frame_41");
    auto* frequencyGrid = new QGridLayout(frequencyFrame);
    frequencyGrid->setObjectName(QStringLiteral("gridLayout_3"));
    frequencyGrid->setSpacing(9);
    frequencyGrid->setContentsMargins(0, 0, 0, 0);
    m_frequencyLogEvents = makeNamed<Vtl15CwgCheckBox>(frequencyFrame, "FrequencyLogEvents");
    frequencyGrid->addWidget(m_frequencyLogEvents, 0, 2, 1, 5);
    m_frequencyMaxLabel = label(frequencyFrame, "label_4111");
    frequencyGrid->addWidget(m_frequencyMaxLabel, 1, 2);
    m_frequencyMinLabel = label(frequencyFrame, "label_4112");
    frequencyGrid->addWidget(m_frequencyMinLabel, 2, 2);
    m_frequencyMaxSign = label(frequencyFrame, "frequency_max_sign", Qt::AlignHCenter);
    m_frequencyMaxSign->setText(QStringLiteral("+"));
    frequencyGrid->addWidget(m_frequencyMaxSign, 1, 4);
    m_frequencyMinSign = label(frequencyFrame, "frequency_min_sign", Qt::AlignHCenter);
    m_frequencyMinSign->setText(QStringLiteral("-"));
    frequencyGrid->addWidget(m_frequencyMinSign, 2, 4);
    m_frequencyLimits = minMax(frequencyFrame, "FrequencySpinMinMax");
    m_frequencyLimits->setMinimumSize(kFieldWidth, kMinMaxHeight);
    frequencyGrid->addWidget(m_frequencyLimits, 1, 5, 2, 1);
    m_frequencyUnit = makeNamed<Vtl15CwgComboBox>(frequencyFrame, "FrequencyUnit");
    frequencyGrid->addWidget(m_frequencyUnit, 1, 6, 2, 1);
    column->addWidget(frequencyFrame);
    grid->addWidget(m_frequencyGroup, 0, 0);

    // Crest factor.
    m_crestFactorGroup = groupBox(this, "groupBox_1", "verticalLayout_2", column);
    m_crestFactorChecks = aggregationCheck(m_crestFactorGroup, "CrestFactorCheckBoxes");
    column->addWidget(m_crestFactorChecks);
    column->addWidget(line(m_crestFactorGroup, "line_2"));
    QFrame* crestFrame = panel(m_crestFactorGroup, "frame_12");
    auto* crestGrid = new QGridLayout(crestFrame);
    crestGrid->setObjectName(QStringLiteral("gridLayout_2"));
    crestGrid->setSpacing(9);
    m_crestFactorLogEvents = makeNamed<Vtl15CwgCheckBox>(crestFrame, "CrestFactorEvents");
    crestGrid->addWidget(m_crestFactorLogEvents, 0, 0, 1, 4);
    m_crestFactorMaxLabel = label(crestFrame, "label_121");
    crestGrid->addWidget(m_crestFactorMaxLabel, 1, 0);
    m_crestFactorMinLabel = label(crestFrame, "label_122");
    crestGrid->addWidget(m_crestFactorMinLabel, 2, 0);
    crestGrid->addItem(horizontalSpacer(), 1, 1);
    m_crestFactorLimits = minMax(crestFrame, "CrestFactorSpinMinMax");
    crestGrid->addWidget(m_crestFactorLimits, 1, 2, 2, 2);
    column->addWidget(crestFrame);
    grid->addWidget(m_crestFactorGroup, 0, 1);

    // Unbalance.
    m_unbalanceGroup = groupBox(this, "groupBox_2", "verticalLayout_3", column);
    m_unbalanceGroup->setMinimumHeight(kLowerGroupHeight);
    m_unbalanceChecks = aggregationCheck(m_unbalanceGroup, "AsymmetryCheckBoxes");
    column->addWidget(m_unbalanceChecks);
    column->addItem(verticalSpacer());
    column->addWidget(line(m_unbalanceGroup, "line_3"));
    QFrame* unbalanceFrame = panel(m_unbalanceGroup, "frame_22");
    auto* unbalanceGrid = new QGridLayout(unbalanceFrame);
    unbalanceGrid->setObjectName(QStringLiteral("gridLayout_6"));
    unbalanceGrid->setSpacing(9);
    m_unbalanceLogEvents = makeNamed<Vtl15CwgCheckBox>(unbalanceFrame, "AsymmetryEvents");
    unbalanceGrid->addWidget(m_unbalanceLogEvents, 0, 1, 1, 3);
    m_unbalanceMaxLabel = label(unbalanceFrame, "label_221");
    unbalanceGrid->addWidget(m_unbalanceMaxLabel, 1, 1);
    m_unbalanceMax = makeNamed<Vtl15CwgDoubleSpinBox>(unbalanceFrame, "AsymmetrySpinMax");
    m_unbalanceMax->setMinimumWidth(kFieldWidth);
    unbalanceGrid->addWidget(m_unbalanceMax, 1, 2);
    m_unbalanceUnit = label(unbalanceFrame, "label_222");
    m_unbalanceUnit->setText(QStringLiteral("%"));
    unbalanceGrid->addWidget(m_unbalanceUnit, 1, 3);
    column->addWidget(unbalanceFrame);
    grid->addWidget(m_unbalanceGroup, 1, 0);

    // Flicker: the recording of each severity, then its events.
    m_flickerGroup = groupBox(this, "groupBox_3", "verticalLayout_4", column);
    m_flickerGroup->setMinimumHeight(kLowerGroupHeight);
    const auto severity = [this, &column](const char* frameName, const char* layoutName,
                                          const char* boxName) {
        QFrame* frame = panel(m_flickerGroup, frameName);
        auto* row = new QHBoxLayout(frame);
        row->setObjectName(QLatin1String(layoutName));
        auto* box = makeNamed<Vtl15CwgCheckBox>(frame, boxName);
        row->addWidget(box);
        column->addWidget(frame);
        return box;
    };
    const auto events = [this, &column](const char* widgetName, const char* layoutName,
                                        const char* boxName, const char* labelName,
                                        const char* spinName, Vtl15CwgCheckBox*& box,
                                        QLabel*& maxLabel, Vtl15CwgDoubleSpinBox*& spin) {
        auto* holder = makeNamed<QWidget>(m_flickerGroup, widgetName);
        holder->setFont(formFont(false));
        auto* holderGrid = new QGridLayout(holder);
        holderGrid->setObjectName(QLatin1String(layoutName));
        holderGrid->setSpacing(2);
        holderGrid->setContentsMargins(0, 0, 0, 0);
        box = makeNamed<Vtl15CwgCheckBox>(holder, boxName);
        holderGrid->addWidget(box, 0, 0);
        holderGrid->addItem(horizontalSpacer(), 0, 1);
        maxLabel = label(holder, labelName);
        holderGrid->addWidget(maxLabel, 0, 2);
        spin = makeNamed<Vtl15CwgDoubleSpinBox>(holder, spinName);
        spin->setMinimumWidth(kFieldWidth);
        holderGrid->addWidget(spin, 0, 3);
        column->addWidget(holder);
    };
    m_flickerPst = severity("frame_31", "horizontalLayout_3", "FlickerPst");
    column->addWidget(line(m_flickerGroup, "line_5"));
    events("widget", "gridLayout_5", "FlickerPstLog", "label_3112", "FlickerPstMax",
           m_flickerPstLogEvents, m_flickerPstMaxLabel, m_flickerPstMax);
    column->addItem(verticalSpacer());
    column->addWidget(line(m_flickerGroup, "line_6"));
    column->addItem(verticalSpacer());
    m_flickerPlt = severity("frame_32", "horizontalLayout_7", "FlickerPlt");
    column->addWidget(line(m_flickerGroup, "line_4"));
    events("widget_2", "gridLayout_4", "FlickerPltLog", "label_321", "FlickerPltMax",
           m_flickerPltLogEvents, m_flickerPltMaxLabel, m_flickerPltMax);
    grid->addWidget(m_flickerGroup, 1, 1);

    grid->addItem(verticalSpacer(), 3, 0, 1, 2);

    setTabOrder(m_frequencyLimits, m_frequencyUnit);
    setTabOrder(m_frequencyUnit, m_crestFactorLimits);
    setTabOrder(m_crestFactorLimits, m_unbalanceMax);
    retranslateUi();
}

void Vtl15CwvVoltageAdditional::setupRows()
{
    EventRow& frequency = m_rows[Row_Frequency];
    frequency.logCheckBox = m_frequencyLogEvents;
    frequency.addThresholdWidget(kLowerLimit, MeasureChannel_Any,
                                 m_frequencyLimits->minimumSpinBox());
    frequency.addThresholdWidget(kUpperLimit, MeasureChannel_Any,
                                 m_frequencyLimits->maximumSpinBox());
    frequency.unitCombo = m_frequencyUnit;
    frequency.dependentWidgets << m_frequencyMinSign << m_frequencyMaxSign << m_frequencyMaxLabel
                               << m_frequencyMinLabel;

    EventRow& crestFactor = m_rows[Row_CrestFactor];
    crestFactor.logCheckBox = m_crestFactorLogEvents;
    crestFactor.addThresholdWidget(kLowerLimit, MeasureChannel_Any,
                                   m_crestFactorLimits->minimumSpinBox());
    crestFactor.addThresholdWidget(kUpperLimit, MeasureChannel_Any,
                                   m_crestFactorLimits->maximumSpinBox());
    crestFactor.dependentWidgets << m_crestFactorMaxLabel << m_crestFactorMinLabel;

    EventRow& unbalance = m_rows[Row_Unbalance];
    unbalance.logCheckBox = m_unbalanceLogEvents;
    unbalance.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_unbalanceMax);
    unbalance.dependentWidgets << m_unbalanceMaxLabel << m_unbalanceUnit;

    EventRow& pst = m_rows[Row_FlickerPst];
    pst.logCheckBox = m_flickerPstLogEvents;
    pst.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_flickerPstMax);
    pst.dependentWidgets << m_flickerPstMaxLabel;

    EventRow& plt = m_rows[Row_FlickerPlt];
    plt.logCheckBox = m_flickerPltLogEvents;
    plt.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_flickerPltMax);
    plt.dependentWidgets << m_flickerPltMaxLabel;
}

void Vtl15CwvVoltageAdditional::retranslateUi()
{
    m_frequencyGroup->setTitle(
        QCoreApplication::translate("Vtl15CwvVoltageAdditional", "Frequency"));
    m_crestFactorGroup->setTitle(
        QCoreApplication::translate("Vtl15CwvVoltageAdditional", "Crest factor"));
    m_unbalanceGroup->setTitle(QCoreApplication::translate("Vtl15CwvVoltageAdditional",
                                                           "Unbalance and symmetrical components"));
    m_flickerGroup->setTitle(QCoreApplication::translate("Vtl15CwvVoltageAdditional", "Flicker"));
    for (Vtl15CwgCheckBox* box :
         {m_frequencyLogEvents, m_crestFactorLogEvents, m_unbalanceLogEvents, m_flickerPstLogEvents,
          m_flickerPltLogEvents})
        box->setText(QCoreApplication::translate("Vtl15CwvVoltageAdditional", "Log events"));
    for (QLabel* text : {m_frequencyMaxLabel, m_crestFactorMaxLabel, m_unbalanceMaxLabel,
                         m_flickerPstMaxLabel, m_flickerPltMaxLabel})
        text->setText(QCoreApplication::translate("Vtl15CwvVoltageAdditional", "Max"));
    for (QLabel* text : {m_frequencyMinLabel, m_crestFactorMinLabel})
        text->setText(QCoreApplication::translate("Vtl15CwvVoltageAdditional", "Min"));
    m_flickerPst->setText(QCoreApplication::translate("Vtl15CwvVoltageAdditional",
                                                      "Short term flicker severity Pst"));
    m_flickerPlt->setText(
        QCoreApplication::translate("Vtl15CwvVoltageAdditional", "Long term flicker severity Plt"));
}

QList<Vtl15CwgAggregationCheck*> Vtl15CwvVoltageAdditional::aggregationChecks() const
{
    return {m_frequencyChecks, m_crestFactorChecks, m_unbalanceChecks};
}

void Vtl15CwvVoltageAdditional::retranslate()
{
    retranslateUi();
    for (Vtl15CwgAggregationCheck* check : aggregationChecks())
        check->retranslateUi();
    refresh();
}

void Vtl15CwvVoltageAdditional::showEvent(QShowEvent*)
{
    setFocus(Qt::OtherFocusReason);
    refresh();
}

void Vtl15CwvVoltageAdditional::populate() { }

void Vtl15CwvVoltageAdditional::load()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    const Vtl15CpsEvent& event = point.event();

    m_frequencyChecks->load(aggregate, MTVoltageFreq);
    m_crestFactorChecks->load(aggregate, MTVoltageCF);
    m_unbalanceChecks->load(aggregate, MTVoltageUnbalanceZero);

    const auto loadSeverity = [&aggregate](Vtl15CwgCheckBox* box, MeasureType measure) {
        box->setEnabled(aggregate.isSourceAvailable(measure, kInstantaneous)
                        && !aggregate.isSourceForced(measure, kInstantaneous));
        box->setChecked(aggregate.isCheckedForSource(measure, kInstantaneous));
    };
    loadSeverity(m_flickerPst, MTVoltagePst);
    loadSeverity(m_flickerPlt, MTVoltagePlt);

    for (int row = 0; row < RowCount; ++row)
        m_rows[row].load(event, kRowMeasures[row]);

    const bool signs = isPercentUnitChosen(event, MTVoltageFreq);
    m_frequencyMinSign->setVisible(signs);
    m_frequencyMaxSign->setVisible(signs);
}

void Vtl15CwvVoltageAdditional::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsAggregate& aggregate = point.aggregate();

    m_frequencyChecks->store(aggregate, MTVoltageFreq);
    m_crestFactorChecks->store(aggregate, MTVoltageCF);
    m_unbalanceChecks->store(aggregate, MTVoltageUnbalanceZero);
    aggregate.setChecked(MTVoltagePst, kInstantaneous, m_flickerPst->isChecked());
    aggregate.setChecked(MTVoltagePlt, kInstantaneous, m_flickerPlt->isChecked());

    for (int row = 0; row < RowCount; ++row)
        m_rows[row].store(point.event(), kRowMeasures[row]);
}

void Vtl15CwvVoltageAdditional::updateEditable()
{
    const bool editable = isEditable();
    for (EventRow& row : m_rows)
        row.updateEditable(editable);
    for (Vtl15CwgAggregationCheck* check : aggregationChecks())
        check->setInteractive(editable);
    m_flickerPst->setInteractive(editable);
    m_flickerPlt->setInteractive(editable);
}

void Vtl15CwvVoltageAdditional::slotViewChanged()
{
    document().currentMeasurementPoint().event().unitChoice().setUnitIndex(
        MTVoltageFreq, m_frequencyUnit->currentIndex());
    // The spin boxes still show the limits in the unit chosen before: reload them at once, so
    // that the next store does not read them in the new unit.
    refresh();
}

} // namespace Vtl15
