#include "Vtl15CwvCurrent.h"

#include "FormWidgets.h"

#include "AveragingFormater.h"
#include "FormFont.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsChoice.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogram.h"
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
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kLowerLimit = 1;
constexpr int kUpperLimit = 2;
constexpr int kWaveformsAfterPeriod = 0;
constexpr int kWaveformsAfterEvent = 1;
constexpr quint8 kHalfPeriod = 1;
constexpr quint8 kDcClamps = 3;

QFrame* line(QWidget* parent, const char* name, QFrame::Shape shape = QFrame::HLine)
{
    auto* frame = makeNamed<QFrame>(parent, name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* text = makeNamed<QLabel>(parent, name);
    text->setFont(formFont());
    text->setAlignment(alignment | Qt::AlignVCenter);
    return text;
}

// The min/max calculation periods offered for the current (codes 1 to 6).
QList<quint8> currentAveragingTimes(const Vtl15CpsMeasurementPoint& point)
{
    return point.choice().shortAveragingTimes();
}

} // namespace

bool Vtl15CwvCurrent::supportsRmsHalfLogging(const Vtl15IpsAnalyzerCapabilities* model)
{
    if (model == nullptr)
        return false;
    const QString name = Vtl15CmgModelCatalogue::instance().moduleName(model);
    return !name.isEmpty() && !name.startsWith(QLatin1String("OQT-R18"))
        && !name.startsWith(QLatin1String("OQT-R26"));
}

Vtl15CwvCurrent::Vtl15CwvCurrent(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    setupUi();

    m_phaseRow.logCheckBox = m_phaseLogEvents;
    m_phaseRow.addThresholdWidget(kLowerLimit, MeasureChannel_L1, m_phaseL->minimumSpinBox());
    m_phaseRow.addThresholdWidget(kUpperLimit, MeasureChannel_L1, m_phaseL->maximumSpinBox());
    m_phaseRow.addThresholdWidget(kLowerLimit, MeasureChannel_N, m_phaseN->minimumSpinBox());
    m_phaseRow.addThresholdWidget(kUpperLimit, MeasureChannel_N, m_phaseN->maximumSpinBox());
    for (QLabel* text : m_phaseLabels)
        m_phaseRow.dependentWidgets << text;
    m_dcRow.logCheckBox = m_dcLogEvents;
    m_dcRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_dcMax);
    for (QLabel* text : m_dcLabels)
        m_dcRow.dependentWidgets << text;
    m_crestRow.logCheckBox = m_crestLogEvents;
    m_crestRow.addThresholdWidget(kLowerLimit, MeasureChannel_Any, m_crestLimits->minimumSpinBox());
    m_crestRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_crestLimits->maximumSpinBox());
    for (QLabel* text : m_crestLabels)
        m_crestRow.dependentWidgets << text;
    m_unbalanceRow.logCheckBox = m_unbalanceLogEvents;
    m_unbalanceRow.addThresholdWidget(kUpperLimit, MeasureChannel_Any, m_unbalanceMax);
    for (QLabel* text : m_unbalanceLabels)
        m_unbalanceRow.dependentWidgets << text;

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvCurrent::slotChanged));
    for (Vtl15CwgAggregationCheck* aggregation :
         {m_phaseAggregation, m_dcAggregation, m_crestAggregation, m_unbalanceAggregation})
        connect(aggregation, &Vtl15CwgAggregationCheck::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgMinMax* limits : {m_phaseL, m_phaseN, m_crestLimits})
        connect(limits, &Vtl15CwgMinMax::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    connect(m_averaging, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgDoubleSpinBox* box : {m_dcMax, m_unbalanceMax})
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgCheckBox* box : {m_waveformsAfterPeriod, m_phaseLogEvents, m_waveformsAfterEvent,
                                  m_dcLogEvents, m_crestLogEvents, m_unbalanceLogEvents})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvCurrent::slotChanged));
}

void Vtl15CwvCurrent::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwvCurrent"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    const auto group = [this](const char* name) {
        auto* box = makeNamed<QGroupBox>(this, name);
        box->setFont(formFont(true));
        return box;
    };
    const auto checkBox = [](QWidget* parent, const char* name) {
        auto* box = makeNamed<Vtl15CwgCheckBox>(parent, name);
        box->setFont(formFont());
        return box;
    };
    const auto aggregation = [](QWidget* parent, const char* name) {
        auto* widget = makeNamed<Vtl15CwgAggregationCheck>(parent, name);
        widget->setFocusPolicy(Qt::TabFocus);
        return widget;
    };
    const auto minMax = [](QWidget* parent, const char* name) {
        auto* widget = makeNamed<Vtl15CwgMinMax>(parent, name);
        widget->setFocusPolicy(Qt::TabFocus);
        return widget;
    };

    // Phase current.
    m_phaseGroup = group("groupBox");
    auto* phase = new QHBoxLayout(m_phaseGroup);
    phase->setObjectName(QStringLiteral("horizontalLayout"));
    auto* frameCurrent = makeNamed<QFrame>(m_phaseGroup, "frameCurrent");
    auto* left = new QVBoxLayout(frameCurrent);
    left->setObjectName(QStringLiteral("verticalLayout"));
    m_phaseAggregation = aggregation(frameCurrent, "PhaseCurrentCheckBoxes");
    m_waveformsAfterPeriod = checkBox(frameCurrent, "LogWaveformsAfterEachPeriod");
    m_averagingLabel = label(frameCurrent, "labelAveragingTime");
    m_averaging = makeNamed<Vtl15CwgComboBox>(frameCurrent, "AveragingTime");
    m_averaging->setInteractive(false);
    left->addWidget(m_phaseAggregation);
    left->addWidget(line(frameCurrent, "line"));
    left->addWidget(m_waveformsAfterPeriod);
    left->addWidget(m_averagingLabel);
    left->addWidget(m_averaging);
    left->addStretch();
    auto* line2 = line(m_phaseGroup, "line_2", QFrame::VLine);
    auto* frame2 = makeNamed<QFrame>(m_phaseGroup, "frame_2");
    auto* right = new QVBoxLayout(frame2);
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    m_phaseLogEvents = checkBox(frame2, "PhaseLogEvents");
    right->addWidget(m_phaseLogEvents);
    right->addWidget(line(frame2, "line_3"));
    auto* limits = new QGridLayout;
    limits->setObjectName(QStringLiteral("gridLayout_2"));
    m_phaseLabels[0] = label(frame2, "label_9", Qt::AlignHCenter);
    m_phaseLabels[1] = label(frame2, "label_12", Qt::AlignHCenter);
    m_phaseLabels[2] = label(frame2, "label_7", Qt::AlignRight);
    m_phaseLabels[3] = label(frame2, "label_8", Qt::AlignRight);
    m_phaseLabels[4] = label(frame2, "label");
    m_phaseLabels[5] = label(frame2, "label_2");
    m_phaseL = minMax(frame2, "PhaseLMinMax");
    m_phaseN = minMax(frame2, "PhaseNMinMax");
    limits->addWidget(m_phaseLabels[0], 0, 1);
    limits->addWidget(m_phaseLabels[1], 0, 3);
    limits->addWidget(m_phaseLabels[3], 1, 0);
    limits->addWidget(m_phaseLabels[2], 2, 0);
    limits->addWidget(m_phaseL, 1, 1, 2, 1);
    limits->addWidget(m_phaseLabels[5], 1, 2, 2, 1);
    limits->addWidget(m_phaseN, 1, 3, 2, 1);
    limits->addWidget(m_phaseLabels[4], 1, 4, 2, 1);
    right->addLayout(limits);
    right->addWidget(line(frame2, "line_4"));
    m_waveformsAfterEvent = checkBox(frame2, "LogWaveformsAfterEvent");
    right->addWidget(m_waveformsAfterEvent);
    right->addStretch();
    phase->addWidget(frameCurrent);
    phase->addWidget(line2);
    phase->addWidget(frame2);

    // Crest factor.
    m_crestGroup = group("groupBox_1");
    auto* crest = new QVBoxLayout(m_crestGroup);
    crest->setObjectName(QStringLiteral("verticalLayout_3"));
    m_crestAggregation = aggregation(m_crestGroup, "CrestFactorCheckBoxes");
    m_crestLogEvents = checkBox(m_crestGroup, "CrestFactorLogEvents");
    m_crestLabels[0] = label(m_crestGroup, "label_121");
    m_crestLabels[1] = label(m_crestGroup, "label_122");
    m_crestLimits = minMax(m_crestGroup, "CrestFactorEventsMinMax");
    auto* crestLimits = new QGridLayout;
    crestLimits->setObjectName(QStringLiteral("gridLayout_3"));
    crestLimits->addWidget(m_crestLabels[1], 0, 0);
    crestLimits->addWidget(m_crestLabels[0], 1, 0);
    crestLimits->addWidget(m_crestLimits, 0, 1, 2, 1);
    crest->addWidget(m_crestAggregation);
    crest->addWidget(line(m_crestGroup, "line_5"));
    crest->addWidget(m_crestLogEvents);
    crest->addLayout(crestLimits);
    crest->addStretch();

    // Unbalance.
    m_unbalanceGroup = group("groupBox_2");
    m_unbalanceGroup->setAlignment(Qt::AlignLeft);
    auto* unbalance = new QVBoxLayout(m_unbalanceGroup);
    unbalance->setObjectName(QStringLiteral("verticalLayout_4"));
    m_unbalanceAggregation = aggregation(m_unbalanceGroup, "AsymmetryFactorCheckBoxes");
    m_unbalanceLogEvents = checkBox(m_unbalanceGroup, "AsymmetryLogEvents");
    m_unbalanceLabels[0] = label(m_unbalanceGroup, "label_221");
    m_unbalanceLabels[1] = label(m_unbalanceGroup, "label_222");
    m_unbalanceMax = makeNamed<Vtl15CwgDoubleSpinBox>(m_unbalanceGroup, "AsymmetryEventsMin");
    auto* unbalanceRow = new QHBoxLayout;
    unbalanceRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    unbalanceRow->addWidget(m_unbalanceLabels[0]);
    unbalanceRow->addWidget(m_unbalanceMax);
    unbalanceRow->addWidget(m_unbalanceLabels[1]);
    unbalance->addWidget(m_unbalanceAggregation);
    unbalance->addWidget(line(m_unbalanceGroup, "line_6"));
    unbalance->addWidget(m_unbalanceLogEvents);
    unbalance->addLayout(unbalanceRow);
    unbalance->addStretch();

    // DC current.
    m_dcGroup = group("CurrentDC_groupBox");
    auto* dc = new QHBoxLayout(m_dcGroup);
    dc->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* dcLeft = makeNamed<QFrame>(m_dcGroup, "frame");
    auto* dcLeftLayout = new QVBoxLayout(dcLeft);
    dcLeftLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_dcAggregation = aggregation(dcLeft, "CurrentDCCheckBoxes");
    dcLeftLayout->addWidget(m_dcAggregation);
    auto* dcRight = makeNamed<QFrame>(m_dcGroup, "frame_3");
    auto* dcRightLayout = new QVBoxLayout(dcRight);
    dcRightLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    m_dcLogEvents = checkBox(dcRight, "CurrentDCLogEvents");
    m_dcLabels[0] = label(dcRight, "label_223");
    m_dcLabels[1] = label(dcRight, "label_224");
    m_dcLabels[2] = label(dcRight, "label_225");
    m_dcMax = makeNamed<Vtl15CwgDoubleSpinBox>(dcRight, "CurrentDCEventsMax");
    m_dcMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* dcRow = new QHBoxLayout;
    dcRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    dcRow->addWidget(m_dcLabels[0]);
    dcRow->addWidget(m_dcLabels[2]);
    dcRow->addWidget(m_dcMax);
    dcRow->addWidget(m_dcLabels[1]);
    dcRightLayout->addWidget(m_dcLogEvents);
    dcRightLayout->addWidget(line(dcRight, "line_7"));
    dcRightLayout->addLayout(dcRow);
    dc->addWidget(dcLeft);
    dc->addWidget(line(m_dcGroup, "line_8", QFrame::VLine));
    dc->addWidget(dcRight);

    grid->addWidget(m_phaseGroup, 0, 0, 1, 2);
    grid->addWidget(m_crestGroup, 1, 0);
    grid->addWidget(m_unbalanceGroup, 1, 1);
    grid->addWidget(m_dcGroup, 2, 0, 1, 2);
    grid->setRowStretch(4, 1);

    setTabOrder(m_phaseLogEvents, m_phaseL);
    setTabOrder(m_phaseL, m_phaseN);
    setTabOrder(m_phaseN, m_crestAggregation);
    setTabOrder(m_crestAggregation, m_crestLimits);
    setTabOrder(m_crestLimits, m_unbalanceAggregation);
    retranslateUi();
}

void Vtl15CwvCurrent::retranslateUi()
{
    m_phaseGroup->setTitle(QCoreApplication::translate("Vtl15CwvCurrent", "Phase current"));
    m_crestGroup->setTitle(QCoreApplication::translate("Vtl15CwvCurrent", "Crest factor"));
    m_unbalanceGroup->setTitle(
        QCoreApplication::translate("Vtl15CwvCurrent", "Unbalance and symmetrical components "));
    m_dcGroup->setTitle(QCoreApplication::translate("Vtl15CwvCurrent", "Phase current DC"));
    m_waveformsAfterPeriod->setText(QCoreApplication::translate(
        "Vtl15CwvCurrent", "Log waveforms after each averaging period"));
    m_averagingLabel->setText(
        QCoreApplication::translate("Vtl15CwvCurrent", "Min/Max calculation period:"));
    for (Vtl15CwgCheckBox* box :
         {m_phaseLogEvents, m_dcLogEvents, m_crestLogEvents, m_unbalanceLogEvents})
        box->setText(QCoreApplication::translate("Vtl15CwvCurrent", "Log events"));
    m_phaseLabels[0]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "L"));
    m_phaseLabels[1]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "N"));
    m_phaseLabels[2]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "Min"));
    m_phaseLabels[3]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "Max"));
    m_phaseLabels[4]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "A"));
    m_phaseLabels[5]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "A"));
    m_waveformsAfterEvent->setText(QStringLiteral("##Log waveforms and RMS 1/2##"));
    m_dcLabels[0]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "Max"));
    m_dcLabels[1]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "A"));
    m_dcLabels[2]->setText(QStringLiteral("±"));
    m_crestLabels[0]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "Min"));
    m_crestLabels[1]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "Max"));
    m_unbalanceLabels[0]->setText(QCoreApplication::translate("Vtl15CwvCurrent", "Max"));
    m_unbalanceLabels[1]->setText(QStringLiteral("%"));
}

void Vtl15CwvCurrent::retranslate()
{
    retranslateUi();
    refresh();
}

void Vtl15CwvCurrent::showEvent(QShowEvent* event)
{
    Vtl15IwvSettings::showEvent(event);
    refresh();
}

void Vtl15CwvCurrent::populate()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_averaging->clear();
    // Each item carries its code: a code that cannot be named is skipped and must not shift
    // the codes of the items after it.
    for (quint8 code : currentAveragingTimes(point)) {
        if (code >= 1 && code <= 6)
            m_averaging->addItem(Reports::AveragingFormater::toText(code), int(code));
        else
            qWarning() << "value not handled in switch:" << code;
    }
    m_waveformsAfterEvent->setText(
        supportsRmsHalfLogging(point.general().analyzer())
            ? QCoreApplication::translate("Vtl15CwvCurrent", "Log waveforms and RMS 1/2")
            : QCoreApplication::translate("Vtl15CwvCurrent", "Log waveforms"));
}

void Vtl15CwvCurrent::load()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    const Vtl15CpsEvent& event = point.event();
    const Vtl15CpsGeneral& general = point.general();
    const Vtl15CpsOscillogram& oscillogram = point.oscillogram();

    m_phaseAggregation->load(aggregate, MTCurrent);
    m_dcAggregation->load(aggregate, MTCurrentDC);
    m_crestAggregation->load(aggregate, MTCurrentCF);
    m_unbalanceAggregation->load(aggregate, MTCurrentUnbalanceZero);
    m_phaseRow.load(event, MTCurrent);
    m_dcRow.load(event, MTCurrentDC);
    m_crestRow.load(event, MTCurrentCF);
    m_unbalanceRow.load(event, MTCurrentUnbalanceZero);

    m_waveformsAfterPeriod->setEnabled(oscillogram.isAvailable(kWaveformsAfterPeriod, MTCurrent));
    m_waveformsAfterPeriod->setChecked(oscillogram.isChecked(kWaveformsAfterPeriod, MTCurrent));
    m_waveformsAfterEvent->setEnabled(oscillogram.isAvailable(kWaveformsAfterEvent, MTCurrent));
    m_waveformsAfterEvent->setChecked(oscillogram.isChecked(kWaveformsAfterEvent, MTCurrent));

    m_averaging->setCurrentIndex(m_averaging->findData(int(general.currentAveragingTime())));
    const bool periodChoosable = general.averagingTime(0) != kHalfPeriod;
    m_averaging->setEnabled(periodChoosable);
    m_averagingLabel->setEnabled(periodChoosable);

    const bool neutral = general.isNCurrentEnabled();
    for (Vtl15CwgDoubleSpinBox* box : {m_phaseN->minimumSpinBox(), m_phaseN->maximumSpinBox()})
        box->setEnabled(box->isEnabled() && neutral);
    m_dcGroup->setEnabled(general.clampsType() == kDcClamps);
}

void Vtl15CwvCurrent::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsAggregate& aggregate = point.aggregate();
    Vtl15CpsEvent& event = point.event();

    m_phaseAggregation->store(aggregate, MTCurrent);
    m_dcAggregation->store(aggregate, MTCurrentDC);
    m_crestAggregation->store(aggregate, MTCurrentCF);
    m_unbalanceAggregation->store(aggregate, MTCurrentUnbalanceZero);

    const bool eventsSwitchedOn = m_phaseLogEvents->isChecked() && !event.isEventChecked(MTCurrent);
    m_phaseRow.store(event, MTCurrent);
    m_dcRow.store(event, MTCurrentDC);
    m_crestRow.store(event, MTCurrentCF);
    m_unbalanceRow.store(event, MTCurrentUnbalanceZero);

    point.oscillogram().setChecked(kWaveformsAfterPeriod, MTCurrent,
                                   m_waveformsAfterPeriod->isChecked());
    // Checking the box runs a nested store and refresh of the page (its change signal reaches
    // the page at once); the event is already stored then, so nothing more is switched on.
    if (eventsSwitchedOn)
        m_waveformsAfterEvent->setChecked(true);
    point.oscillogram().setChecked(kWaveformsAfterEvent, MTCurrent,
                                   m_waveformsAfterEvent->isChecked());

    // Without a current item (an empty list, or a stored code it lacks) the stored code stays.
    const QVariant code = m_averaging->currentData();
    if (code.isValid())
        point.general().setCurrentAveragingTime(quint8(code.toInt()));
}

void Vtl15CwvCurrent::updateEditable()
{
    const bool editable = isEditable();
    for (EventRow* row : {&m_phaseRow, &m_dcRow, &m_crestRow, &m_unbalanceRow})
        row->updateEditable(editable);
    for (Vtl15CwgAggregationCheck* aggregation :
         {m_phaseAggregation, m_dcAggregation, m_crestAggregation, m_unbalanceAggregation})
        aggregation->setInteractive(editable);
    m_waveformsAfterPeriod->setInteractive(editable);
    m_waveformsAfterEvent->setInteractive(editable);
    m_averaging->setInteractive(editable);
}

} // namespace Vtl15
