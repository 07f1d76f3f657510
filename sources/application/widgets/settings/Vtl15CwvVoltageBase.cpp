#include "Vtl15CwvVoltageBase.h"

#include "FormWidgets.h"

#include "AveragingFormater.h"
#include "FormFont.h"
#include "RVCEventConfigurationManager.h"
#include "Vtl15CegTransientsSamplingFrequencyFormater.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsChoice.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogram.h"
#include "Vtl15CpsScaleOption.h"
#include "Vtl15CpsVoltageTransducer.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgTransientsVoltage.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtGui/QFont>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace Vtl15 {

namespace {

// Threshold kinds of the voltage events.
constexpr int kInterruption = 0;
constexpr int kDip = 1;
constexpr int kSwell = 2;
constexpr int kThreshold = 2;
constexpr int kHoldOffTime = 3;

constexpr int kAverage = 130;
// The L+/L- voltage of a DC mains; it has no name among the measure codes.
constexpr MeasureType kPlusMinusVoltage = MeasureType(202);
constexpr int kWaveformsAfterPeriod = 0;
constexpr int kWaveformsAfterEvent = 1;
constexpr quint8 kHalfPeriod = 1;
constexpr quint8 kFirstPeriodCode = 1;
constexpr quint8 kLastPeriodCode = 6;
constexpr int kLastSamplingFrequencyCode = 5;
constexpr double kSpeedVoltage = 100.0;

constexpr double kInitialMaximum = 100.0;
constexpr int kIntegerBoxWidth = 80;

QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* text = makeNamed<QLabel>(parent, name);
    text->setFont(formFont());
    text->setAlignment(alignment | Qt::AlignVCenter);
    return text;
}

Vtl15CwgCheckBox* checkBox(QWidget* parent, const char* name)
{
    auto* box = makeNamed<Vtl15CwgCheckBox>(parent, name);
    box->setFont(formFont());
    return box;
}

Vtl15CwgDoubleSpinBox* doubleSpinBox(QWidget* parent, const char* name)
{
    auto* box = makeNamed<Vtl15CwgDoubleSpinBox>(parent, name);
    box->setMaximum(kInitialMaximum);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

Vtl::VtlSpinBox* integerSpinBox(QWidget* parent, const char* name)
{
    auto* box = makeNamed<Vtl::VtlSpinBox>(parent, name);
    box->setMaximumWidth(kIntegerBoxWidth);
    return box;
}

Vtl15CwgAggregationCheck* aggregationCheck(QWidget* parent, const char* name)
{
    auto* check = makeNamed<Vtl15CwgAggregationCheck>(parent, name);
    check->setFocusPolicy(Qt::TabFocus);
    return check;
}

QFrame* line(QWidget* parent, QFrame::Shape shape, const char* name)
{
    auto* frame = makeNamed<QFrame>(parent, name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Whether the unit chosen for the measure is a plain percentage (the "% Un" option): its limits
// are then deviations shown as magnitudes beside a sign label.
bool isPercentUnitChosen(const Vtl15CpsEventOverridable& event, quint8 measure)
{
    const QList<Vtl15CpsScaleOption> options = event.unitChoice().unitOptions(measure);
    const int index = event.unitChoice().unitIndex(measure);
    return index >= 0 && index < options.size()
        && options.at(index).kind() == Vtl15CpsScaleOption::Kind_Divisor;
}

// An integer box takes the range and the value of a threshold, each truncated toward zero.
void loadIntegerBox(Vtl::VtlSpinBox* box, const Vtl15CpsEventOverridable& event, int measure,
                    int kind)
{
    box->setRange(event.eventThresholdLimits(measure, kind, MeasureChannel_Any));
    const double value = event.eventThreshold(measure, kind, MeasureChannel_Any);
    if (std::isfinite(value))
        box->setValue(int(std::trunc(value)));
}

} // namespace

Vtl15CwvVoltageBase::Vtl15CwvVoltageBase(QWidget* parent)
    : Vtl15IwvSettings(parent)
    , m_rvc(new Vtl::RVCEventConfigurationManager(this))
{
    setupUi();
    setupRows();
    connectWidgets();
    updateFeatureTooltips();
}

Vtl15CwvVoltageBase::~Vtl15CwvVoltageBase()
{
    // The binder goes before the widgets it refers to.
    delete m_rvc;
}

void Vtl15CwvVoltageBase::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwvVoltageBase"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_baseGroup = makeNamed<QGroupBox>(this, "baseGroupBox");
    m_baseGroup->setFont(formFont(true));
    auto* base = new QGridLayout(m_baseGroup);
    base->setObjectName(QStringLiteral("gridLayout_2"));
    base->addWidget(buildLeftColumn(m_baseGroup), 0, 0);
    base->addWidget(line(m_baseGroup, QFrame::VLine, "line_vertical"), 0, 1);
    base->addWidget(buildRightColumn(m_baseGroup), 0, 2);
    grid->addWidget(m_baseGroup, 0, 0);

    m_additionalGroup = makeNamed<QGroupBox>(this, "additionalGroupBox");
    m_additionalGroup->setFont(formFont(true));
    auto* additional = new QVBoxLayout(m_additionalGroup);
    additional->setObjectName(QStringLiteral("verticalLayout"));
    m_phaseToPhaseAverage = checkBox(m_additionalGroup, "PhaseToPhaseAvg");
    additional->addWidget(m_phaseToPhaseAverage);
    grid->addWidget(m_additionalGroup, 1, 0);

    m_dcGroup = makeNamed<QGroupBox>(this, "voltageDC_groupBox");
    m_dcGroup->setFont(formFont(true));
    auto* dc = new QHBoxLayout(m_dcGroup);
    dc->setObjectName(QStringLiteral("horizontalLayout"));
    m_dcChecks = aggregationCheck(m_dcGroup, "voltageDCCheckBoxes");
    dc->addWidget(m_dcChecks);
    dc->addWidget(line(m_dcGroup, QFrame::VLine, "line_2"));
    auto* dcEvents = new QVBoxLayout;
    dcEvents->setObjectName(QStringLiteral("verticalLayout_2"));
    m_dcLogEvents = checkBox(m_dcGroup, "voltageDCLogEvents");
    dcEvents->addWidget(m_dcLogEvents);
    auto* dcRow = new QHBoxLayout;
    dcRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_dcLabel = label(m_dcGroup, "DC_label");
    m_dcSign = label(m_dcGroup, "DC_unit_2", Qt::AlignRight);
    m_dcSign->setText(QStringLiteral("±"));
    m_dcMax = doubleSpinBox(m_dcGroup, "voltageDC_max");
    m_dcUnit = label(m_dcGroup, "DC_unit");
    dcRow->addWidget(m_dcLabel);
    dcRow->addWidget(m_dcSign);
    dcRow->addWidget(m_dcMax);
    dcRow->addWidget(m_dcUnit);
    dcRow->addStretch();
    dcEvents->addLayout(dcRow);
    m_phaseToPhaseDc = checkBox(m_dcGroup, "phaseToPhaseDCVoltage");
    m_phaseToPhaseDc->setCheckable(true);
    m_phaseToPhaseDc->setEnabled(false);
    dcEvents->addWidget(m_phaseToPhaseDc);
    dcEvents->addStretch();
    dc->addLayout(dcEvents);
    grid->addWidget(m_dcGroup, 2, 0);
    grid->setRowStretch(3, 1);

    retranslateUi();
}

QWidget* Vtl15CwvVoltageBase::buildLeftColumn(QWidget* parent)
{
    auto* column = makeNamed<QWidget>(parent, "leftColumn");
    column->setFont(formFont());
    auto* layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_phaseChecks = aggregationCheck(column, "phaseCheckBoxes");
    layout->addWidget(m_phaseChecks);
    m_waveformsAfterPeriod = checkBox(column, "LogWaveformsAfterEachPeriod");
    layout->addWidget(m_waveformsAfterPeriod);
    m_averagingLabel = label(column, "labelAveragingTime");
    layout->addWidget(m_averagingLabel);
    m_averaging = makeNamed<Vtl15CwgComboBox>(column, "AveragingTime");
    layout->addWidget(m_averaging);
    layout->addWidget(line(column, QFrame::HLine, "line_3"));

    m_rvcOn = checkBox(column, "rvc_onoff");
    layout->addWidget(m_rvcOn);
    auto* rvc = new QGridLayout;
    rvc->setObjectName(QStringLiteral("gridLayout_3"));
    m_rvcThresholdLabel = label(column, "label");
    m_rvcThresholdSign = label(column, "rvc_threshold_sign", Qt::AlignRight);
    m_rvcThresholdSign->setText(QStringLiteral("+/-"));
    m_rvcThreshold = doubleSpinBox(column, "rvc_threshold");
    m_rvcThresholdUnit = label(column, "rvc_threshold_unit");
    m_rvcHysteresisLabel = label(column, "label_2");
    m_rvcHysteresis = doubleSpinBox(column, "rvc_hysteresis");
    m_rvcHysteresisUnit = label(column, "rvc_hysteresis_unit");
    rvc->addWidget(m_rvcThresholdLabel, 0, 0);
    rvc->addWidget(m_rvcThresholdSign, 0, 1);
    rvc->addWidget(m_rvcThreshold, 0, 2);
    rvc->addWidget(m_rvcThresholdUnit, 0, 3);
    rvc->addWidget(m_rvcHysteresisLabel, 1, 0);
    rvc->addWidget(m_rvcHysteresis, 1, 2);
    rvc->addWidget(m_rvcHysteresisUnit, 1, 3);
    layout->addLayout(rvc);
    m_rvcWaveforms = checkBox(column, "rvc_waveforms_onoff");
    layout->addWidget(m_rvcWaveforms);
    layout->addStretch();
    return column;
}

QWidget* Vtl15CwvVoltageBase::buildRightColumn(QWidget* parent)
{
    auto* column = makeNamed<QWidget>(parent, "rightColumn");
    column->setFont(formFont());
    auto* layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout_4"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_phaseLogEvents = checkBox(column, "PhaseLogEvents");
    layout->addWidget(m_phaseLogEvents);

    auto* events = new QGridLayout;
    events->setObjectName(QStringLiteral("gridLayout_4"));
    m_phaseHeader = label(column, "label_phase", Qt::AlignHCenter);
    m_phaseUnit = makeNamed<Vtl15CwgComboBox>(column, "PhasicVoltageUnit");
    events->addWidget(m_phaseHeader, 0, 2);
    events->addWidget(m_phaseUnit, 1, 2);
    const auto limitRow = [column, events](int row, const char* captionName, const char* signName,
                                           const char* sign, const char* boxName, QLabel*& caption,
                                           QLabel*& signLabel, Vtl15CwgDoubleSpinBox*& box) {
        caption = label(column, captionName);
        signLabel = label(column, signName, Qt::AlignRight);
        signLabel->setText(QString::fromUtf8(sign));
        box = doubleSpinBox(column, boxName);
        events->addWidget(caption, row, 0);
        events->addWidget(signLabel, row, 1);
        events->addWidget(box, row, 2);
    };
    limitRow(2, "label_7", "PhaseSwellSign", "+", "PhaseSwell_L", m_swellLabel, m_swellSign,
             m_swell);
    limitRow(3, "label_8", "PhaseDipSign", "-", "PhaseDip_L", m_dipLabel, m_dipSign, m_dip);
    limitRow(4, "label_11", "PhaseInterruptionsSign", "-", "PhaseInterruptions_L",
             m_interruptionLabel, m_interruptionSign, m_interruption);
    m_separator = line(column, QFrame::HLine, "line");
    events->addWidget(m_separator, 5, 0, 1, 4);
    m_npeLabel = label(column, "NPE_label");
    m_npeLabel->setWordWrap(true);
    m_npeLimit = doubleSpinBox(column, "NPE_limit");
    m_npeUnit = label(column, "NPE_unit");
    m_npeUnit->setText(QStringLiteral("V"));
    events->addWidget(m_npeLabel, 6, 0, 1, 2);
    events->addWidget(m_npeLimit, 6, 2);
    events->addWidget(m_npeUnit, 6, 3);
    layout->addLayout(events);

    layout->addWidget(buildWaveShapeAndPhaseJump(column));
    m_waveformsAfterEvent = checkBox(column, "LogWaveformsAfterEvent");
    layout->addWidget(m_waveformsAfterEvent);
    m_transients = makeNamed<Vtl15CwgTransientsVoltage>(column, "frame_TransientsVoltage");
    layout->addWidget(m_transients);
    layout->addStretch();
    return column;
}

QWidget* Vtl15CwvVoltageBase::buildWaveShapeAndPhaseJump(QWidget* parent)
{
    m_waveShapeAndPhaseJump = makeNamed<QWidget>(parent, "WaveShapeAndPhaseJumpWidget");
    auto* grid = new QGridLayout(m_waveShapeAndPhaseJump);
    grid->setObjectName(QStringLiteral("gridLayout_5"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_waveShape = checkBox(m_waveShapeAndPhaseJump, "WaveShapeCheckBox");
    m_waveShapeThreshold = integerSpinBox(m_waveShapeAndPhaseJump, "WaveShapeSpinBox");
    m_waveShapeUnit = label(m_waveShapeAndPhaseJump, "WaveShapeUnit");
    m_waveShapeUnit->setText(QStringLiteral("%"));
    m_deadTimeLabel = label(m_waveShapeAndPhaseJump, "WaveShapeDeadTimeLabel");
    m_deadTime = integerSpinBox(m_waveShapeAndPhaseJump, "DeadTimeSpinBox");
    m_deadTimeUnit = label(m_waveShapeAndPhaseJump, "DeadTimeUnit");
    m_deadTimeUnit->setText(QStringLiteral("s"));
    m_phaseJump = checkBox(m_waveShapeAndPhaseJump, "PhaseJumpCheckBox");
    m_phaseJumpAngle = integerSpinBox(m_waveShapeAndPhaseJump, "PhaseJumpAngleSpinBox");
    m_phaseJumpUnit = label(m_waveShapeAndPhaseJump, "PhaseJumpUnit");
    m_phaseJumpUnit->setText(QStringLiteral("°"));
    grid->addWidget(m_waveShape, 0, 0);
    grid->addWidget(m_waveShapeThreshold, 0, 1);
    grid->addWidget(m_waveShapeUnit, 0, 2);
    grid->addWidget(m_deadTimeLabel, 1, 0);
    grid->addWidget(m_deadTime, 1, 1);
    grid->addWidget(m_deadTimeUnit, 1, 2);
    grid->addWidget(m_phaseJump, 2, 0);
    grid->addWidget(m_phaseJumpAngle, 2, 1);
    grid->addWidget(m_phaseJumpUnit, 2, 2);
    return m_waveShapeAndPhaseJump;
}

void Vtl15CwvVoltageBase::setupRows()
{
    m_phaseRow.logCheckBox = m_phaseLogEvents;
    m_phaseRow.addThresholdWidget(kSwell, MeasureChannel_L1N, m_swell);
    m_phaseRow.addThresholdWidget(kDip, MeasureChannel_L1N, m_dip);
    m_phaseRow.addThresholdWidget(kInterruption, MeasureChannel_L1N, m_interruption);
    m_phaseRow.unitCombo = m_phaseUnit;
    m_phaseRow.dependentWidgets << m_swellSign << m_dipSign << m_interruptionSign << m_swellLabel
                                << m_dipLabel << m_interruptionLabel << m_phaseHeader;

    m_dcRow.logCheckBox = m_dcLogEvents;
    m_dcRow.addThresholdWidget(kThreshold, MeasureChannel_Any, m_dcMax);
    m_dcRow.dependentWidgets << m_dcLabel << m_dcUnit << m_dcSign;

    m_waveShapeRow.logCheckBox = m_waveShape;
    m_waveShapeRow.addThresholdWidget(kThreshold, MeasureChannel_Any, m_waveShapeThreshold);
    m_waveShapeRow.addThresholdWidget(kHoldOffTime, MeasureChannel_Any, m_deadTime);
    m_waveShapeRow.dependentWidgets << m_deadTimeLabel << m_waveShapeUnit << m_deadTimeUnit;

    m_phaseJumpRow.logCheckBox = m_phaseJump;
    m_phaseJumpRow.addThresholdWidget(kThreshold, MeasureChannel_Any, m_phaseJumpAngle);
    m_phaseJumpRow.dependentWidgets << m_phaseJumpUnit;

    m_rvc->setWidgets(m_rvcOn, m_rvcThreshold, m_rvcHysteresis, m_rvcWaveforms);
}

void Vtl15CwvVoltageBase::connectWidgets()
{
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvVoltageBase::slotChanged));
    for (Vtl::VtlSpinBox* box : {m_waveShapeThreshold, m_deadTime, m_phaseJumpAngle})
        connect(box, &Vtl::VtlSpinBox::signalChanged, this, &Vtl15IwvSettings::signalDataChanged);
    connect(m_averaging, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgDoubleSpinBox* box : {m_npeLimit, m_dcMax, m_swell})
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    connect(m_transients, &Vtl15CwgTransientsVoltage::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    for (Vtl15CwgAggregationCheck* check : {m_phaseChecks, m_dcChecks})
        connect(check, &Vtl15CwgAggregationCheckPrivate::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    connect(m_interruption, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwvVoltageBase::slotDataCorrectPhaseDip);
    connect(m_dip, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwvVoltageBase::slotDataCorrectPhaseInterruptions);
    for (Vtl15CwgCheckBox* box : {m_waveShape, m_phaseJump, m_waveformsAfterPeriod, m_dcLogEvents,
                                  m_waveformsAfterEvent, m_phaseToPhaseAverage, m_phaseToPhaseDc})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15CwvVoltageBase::slotChanged));
    connect(m_phaseUnit, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15CwvVoltageBase::slotViewChanged);
    connect(m_phaseLogEvents, &QCheckBox::stateChanged, this, &Vtl15CwvVoltageBase::logEvents);
    connect(m_rvc, &Vtl::RVCEventConfigurationManager::dataChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
}

void Vtl15CwvVoltageBase::retranslateUi()
{
    m_additionalGroup->setTitle(
        QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase-to-phase voltage"));
    m_phaseToPhaseAverage->setText(QCoreApplication::translate(
        "Vtl15CwvVoltageBase", "Log according to global averaging (average value)"));
    m_waveformsAfterPeriod->setText(QCoreApplication::translate(
        "Vtl15CwvVoltageBase", "Log waveforms after each averaging period"));
    m_averagingLabel->setText(
        QCoreApplication::translate("Vtl15CwvVoltageBase", "Min/Max calculation period:"));
    m_rvcOn->setText(
        QCoreApplication::translate("Vtl15CwvVoltageBase", "Log rapid voltage changes (RVC)"));
    m_rvcThresholdLabel->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "Threshold"));
    m_rvcHysteresisLabel->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "Hysteresis"));
    m_rvcThresholdUnit->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "%Un"));
    m_rvcHysteresisUnit->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "%Un"));
    m_rvcWaveforms->setText(
        QCoreApplication::translate("Vtl15CwvVoltageBase", "Log waveforms and RMS 1/2"));
    m_phaseLogEvents->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "Log events"));
    m_phaseHeader->setToolTip(
        QCoreApplication::translate("Vtl15CwvVoltageBase", "Voltage channel"));
    m_swellLabel->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "Swells"));
    m_dipLabel->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "Dips"));
    m_interruptionLabel->setText(
        QCoreApplication::translate("Vtl15CwvVoltageBase", "Interruptions"));
    m_npeLabel->setText(
        QCoreApplication::translate("Vtl15CwvVoltageBase", "N-PE voltage over limit"));
    m_waveShape->setText(
        QCoreApplication::translate("Vtl15CwvVoltageBase", "Waveshape variations"));
    m_deadTimeLabel->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "Hold-off time"));
    m_phaseJump->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase jumps"));
    m_dcLogEvents->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "Log events"));
    m_dcLabel->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "Max"));
    m_dcUnit->setText(QCoreApplication::translate("Vtl15CwvVoltageBase", "V"));
    m_phaseToPhaseDc->setText(
        QCoreApplication::translate("Vtl15CwvVoltageBase", "Log L+/L- voltage"));
}

void Vtl15CwvVoltageBase::retranslate()
{
    retranslateUi();
    m_transients->retranslateUi();
    for (Vtl15CwgAggregationCheck* check : {m_phaseChecks, m_dcChecks})
        check->retranslateUi();
    refresh();
}

void Vtl15CwvVoltageBase::showEvent(QShowEvent*)
{
    setFocus(Qt::OtherFocusReason);
    refresh();
}

bool Vtl15CwvVoltageBase::supportsRmsHalfLogging() const
{
    const Vtl15ImgAnalyzerFeatures* features = analyzerSpecs();
    return features && features->logsHalfPeriodRmsWithWaveforms();
}

bool Vtl15CwvVoltageBase::supportsTransients() const
{
    const Vtl15ImgAnalyzerFeatures* features = analyzerSpecs();
    return features && features->hasTransientSettings();
}

bool Vtl15CwvVoltageBase::supportsWaveShape() const
{
    const Vtl15ImgAnalyzerFeatures* features = analyzerSpecs();
    return features && features->hasWaveShapeEvents();
}

bool Vtl15CwvVoltageBase::supportsPhaseJumps() const
{
    const Vtl15ImgAnalyzerFeatures* features = analyzerSpecs();
    return features && features->hasPhaseJumpEvents();
}

void Vtl15CwvVoltageBase::updateFeatureTooltips()
{
    const QString unsupported = QCoreApplication::translate(
        "Vtl15CwvVoltageBase", "Feature not supported by chosen analyzer");
    m_waveShapeAndPhaseJump->setToolTip(supportsWaveShape() || supportsPhaseJumps() ? QString()
                                                                                    : unsupported);
    m_transients->setToolTip(supportsTransients() ? QString() : unsupported);
}

void Vtl15CwvVoltageBase::populate()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_averaging->clear();
    // Each item carries its code: a code that cannot be named is skipped and must not shift the
    // codes of the items after it.
    for (quint8 code : point.choice().shortAveragingTimes()) {
        if (code >= kFirstPeriodCode && code <= kLastPeriodCode)
            m_averaging->addItem(Reports::AveragingFormater::toText(code), int(code));
        else
            qWarning() << "value not handled in switch:" << code;
    }

    m_waveformsAfterEvent->setText(
        supportsRmsHalfLogging()
            ? QCoreApplication::translate("Vtl15CwvVoltageBase", "Log waveforms and RMS 1/2")
            : QCoreApplication::translate("Vtl15CwvVoltageBase", "Log waveforms"));

    Vtl15CwgComboBox* frequencies = m_transients->frequencyComboBox();
    m_transients->clearFrequencies();
    for (int code : point.choice().transientsSamplingFrequencies()) {
        if (code >= 0 && code <= kLastSamplingFrequencyCode && frequencies != nullptr)
            frequencies->addItem(Vtl15CegTransientsSamplingFrequencyFormater::numberText(code),
                                 code);
        else
            qWarning() << "value not handled in switch:" << code;
    }
}

void Vtl15CwvVoltageBase::loadTransients()
{
    const bool supported = supportsTransients();
    m_transients->setEnabled(supported);
    if (!supported)
        return;
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsEvent& event = point.event();
    const int code = point.additional().transientsSamplingFrequency();
    Vtl15CwgComboBox* frequencies = m_transients->frequencyComboBox();
    m_transients->setFrequencyIndex(frequencies ? frequencies->findData(code) : -1);
    m_transients->setDetectionBySpeed(point.additional().transientsDetectionMethod() != 0);
    const DiscreteRange& range =
        event.eventThresholdLimits(MTVoltageTransient, kThreshold, MeasureChannel_Any);
    m_transients->setThresholdRange(range.minimum(), range.maximum());
    m_transients->setThresholdSingleStep(range.step());
    const double threshold =
        event.eventThreshold(MTVoltageTransient, kThreshold, MeasureChannel_Any);
    if (std::isfinite(threshold))
        m_transients->setThresholdValue(threshold);
    m_transients->setSpeedUnitText(Vtl15CegTransientsSamplingFrequencyFormater::dvdtTitle(
        code, kSpeedVoltage * point.general().voltageTransducer().ratio()));
    const bool logged = event.isEventChecked(MTVoltageTransient);
    m_transients->setLogEvents(logged);
    m_transients->setDetectionEnabled(logged);
    m_transients->setLogWaveforms(
        point.oscillogram().isChecked(kWaveformsAfterEvent, MTVoltageTransient));
}

void Vtl15CwvVoltageBase::load()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    const Vtl15CpsEvent& event = point.event();
    const Vtl15CpsOscillogram& oscillogram = point.oscillogram();

    loadTransients();

    const bool neutral = Vtl15CpsGeneral::mainsTypeHasNeutral(general.mainsType());
    m_baseGroup->setTitle(
        neutral ? QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase voltage")
                : QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase-to-phase voltage"));
    m_dcGroup->setTitle(
        neutral ? QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase voltage DC")
                : QCoreApplication::translate("Vtl15CwvVoltageBase", "Phase-to-phase voltage DC"));
    m_phaseHeader->setText(neutral ? QStringLiteral("L-N") : QStringLiteral("L-L"));
    for (QWidget* widget : {static_cast<QWidget*>(m_npeLabel), static_cast<QWidget*>(m_npeLimit),
                            static_cast<QWidget*>(m_npeUnit)})
        widget->setVisible(neutral);
    m_separator->setVisible(false);

    const bool phaseToPhase = aggregate.isSourceAvailable(MTVoltagePhaseToPhase, kAverage);
    m_additionalGroup->setVisible(phaseToPhase);
    m_phaseChecks->load(aggregate, MTVoltage);
    m_phaseToPhaseAverage->setEnabled(
        phaseToPhase && !aggregate.isSourceForced(MTVoltagePhaseToPhase, kAverage));
    m_phaseToPhaseAverage->setChecked(
        aggregate.isCheckedForSource(MTVoltagePhaseToPhase, kAverage));

    m_phaseRow.load(event, MTVoltage);
    m_waveShapeRow.load(event, MTWaveShape);
    m_phaseJumpRow.load(event, MTPhaseJump);
    updateWaveShapeCheckBox();
    updatePhaseJumpCheckBox();

    const bool signs = isPercentUnitChosen(event, MTVoltage);
    for (QLabel* sign : {m_swellSign, m_dipSign, m_interruptionSign})
        sign->setVisible(signs);

    m_waveformsAfterPeriod->setEnabled(oscillogram.isAvailable(kWaveformsAfterPeriod, MTVoltage));
    m_waveformsAfterPeriod->setChecked(oscillogram.isChecked(kWaveformsAfterPeriod, MTVoltage));
    m_waveformsAfterEvent->setEnabled(oscillogram.isAvailable(kWaveformsAfterEvent, MTVoltage)
                                      && !oscillogram.isForced(kWaveformsAfterEvent, MTVoltage));
    m_waveformsAfterEvent->setChecked(oscillogram.isChecked(kWaveformsAfterEvent, MTVoltage));

    m_averaging->setCurrentIndex(m_averaging->findData(int(general.voltageAveragingTime())));
    const bool periodChoosable = general.averagingTime(0) != kHalfPeriod;
    m_averaging->setEnabled(periodChoosable);
    m_averagingLabel->setEnabled(periodChoosable);

    m_dcChecks->load(aggregate, MTVoltageDC);
    m_dcRow.load(event, MTVoltageDC);
    m_phaseToPhaseDc->setChecked(aggregate.isCheckedForSource(kPlusMinusVoltage, kAverage));

    const bool npe = event.isEventChecked(MTVoltage) && general.isNpeVoltageEnabled();
    for (QWidget* widget : {static_cast<QWidget*>(m_npeLabel), static_cast<QWidget*>(m_npeLimit),
                            static_cast<QWidget*>(m_npeUnit)})
        widget->setEnabled(npe);
    m_npeLimit->setRange(event.eventThresholdLimits(MTVoltage, kSwell, MeasureChannel_NPE));
    const double npeLimit = event.eventThreshold(MTVoltage, kSwell, MeasureChannel_NPE);
    if (std::isfinite(npeLimit))
        m_npeLimit->setValue(npeLimit);
    m_loadedNpeLimitShown = m_npeLimit->value();

    loadIntegerBox(m_waveShapeThreshold, event, MTWaveShape, kThreshold);
    loadIntegerBox(m_deadTime, event, MTWaveShape, kHoldOffTime);
    loadIntegerBox(m_phaseJumpAngle, event, MTPhaseJump, kThreshold);
    m_waveShapeRow.noteUnloadedShown();
    m_phaseJumpRow.noteUnloadedShown();

    updateFeatureTooltips();
    const Vtl::RVCEventPointSettings rvc(point);
    m_rvc->load(rvc);
    m_rvc->updateRanges(event);
}

void Vtl15CwvVoltageBase::storeTransients()
{
    if (!supportsTransients())
        return;
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15CwgComboBox* frequencies = m_transients->frequencyComboBox();
    const QVariant code = frequencies ? frequencies->currentData() : QVariant();
    if (code.isValid())
        point.additional().setTransientsSamplingFrequency(code.toInt());
    point.additional().setTransientsDetectionMethod(m_transients->isDetectionBySpeed() ? 1 : 0);
    point.event().setEventChecked(MTVoltageTransient, m_transients->isLogEvents());
    point.oscillogram().setChecked(kWaveformsAfterEvent, MTVoltageTransient,
                                   m_transients->isLogWaveforms());
    const double threshold = m_transients->thresholdValue();
    if (std::isfinite(threshold))
        point.event().setEventThreshold(MTVoltageTransient, kThreshold, MeasureChannel_Any,
                                        threshold);
}

void Vtl15CwvVoltageBase::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    Vtl15CpsAggregate& aggregate = point.aggregate();
    Vtl15CpsEvent& event = point.event();
    Vtl15CpsOscillogram& oscillogram = point.oscillogram();

    m_phaseChecks->store(aggregate, MTVoltage);
    m_dcChecks->store(aggregate, MTVoltageDC);
    aggregate.setChecked(MTVoltagePhaseToPhase, kAverage, m_phaseToPhaseAverage->isChecked());
    aggregate.setChecked(kPlusMinusVoltage, kAverage, m_phaseToPhaseDc->isChecked());
    oscillogram.setChecked(kWaveformsAfterPeriod, MTVoltage, m_waveformsAfterPeriod->isChecked());

    // Without a current item (an empty list, or a stored code it lacks) the stored code stays.
    const QVariant code = m_averaging->currentData();
    if (code.isValid())
        point.general().setVoltageAveragingTime(quint8(code.toInt()));

    m_phaseRow.store(event, MTVoltage);
    // A limit the analyzer holds none of, or one outside the box's range, stays as stored
    // until the user enters another.
    if (m_npeLimit->value() != m_loadedNpeLimitShown)
        event.setEventThreshold(MTVoltage, kSwell, MeasureChannel_NPE, m_npeLimit->value());
    m_rvc->store(Vtl::RVCEventPointSettings(point));
    storeTransients();
    m_dcRow.store(event, MTVoltageDC);
    if (supportsWaveShape())
        m_waveShapeRow.store(event, MTWaveShape);
    if (supportsPhaseJumps())
        m_phaseJumpRow.store(event, MTPhaseJump);

    // Waveforms after an event can be logged only for an event that is logged: written once the
    // events are, so that switching an event on and the waveforms in one go keeps both.
    for (int measure : {MTVoltage, MTWaveShape, MTPhaseJump})
        oscillogram.setChecked(kWaveformsAfterEvent, measure, m_waveformsAfterEvent->isChecked());
}

void Vtl15CwvVoltageBase::updateEditable()
{
    const bool editable = isEditable();
    m_phaseRow.updateEditable(editable);
    m_dcRow.updateEditable(editable);
    m_waveShapeRow.updateEditable(editable);
    m_phaseJumpRow.updateEditable(editable);
    for (Vtl15CwgDoubleSpinBox* box : {m_npeLimit, m_rvcThreshold, m_rvcHysteresis})
        box->setEditable(editable);
    for (Vtl15CwgCheckBox* box : {m_waveformsAfterEvent, m_waveformsAfterPeriod,
                                  m_phaseToPhaseAverage, m_phaseToPhaseDc, m_rvcOn, m_rvcWaveforms})
        box->setInteractive(editable);
    m_averaging->setInteractive(editable);
    for (Vtl15CwgAggregationCheck* check : {m_phaseChecks, m_dcChecks})
        check->setInteractive(editable);
    m_transients->setEditable(editable);
}

void Vtl15CwvVoltageBase::slotChanged(int iParameter)
{
    Q_UNUSED(iParameter)
    if (!m_phaseLogEvents->isChecked()) {
        // One store for the whole change, below.
        const QSignalBlocker waveShapeBlocker(m_waveShape);
        const QSignalBlocker phaseJumpBlocker(m_phaseJump);
        m_waveShape->setChecked(false);
        m_phaseJump->setChecked(false);
    }
    emit signalDataChanged();
}

void Vtl15CwvVoltageBase::slotViewChanged()
{
    document().currentMeasurementPoint().event().unitChoice().setUnitIndex(
        MTVoltage, m_phaseUnit->currentIndex());
    // The spin boxes still show the limits in the unit chosen before: reload them at once, so
    // that the next store does not read them in the new unit.
    refresh();
}

void Vtl15CwvVoltageBase::slotDataCorrectPhaseDip()
{
    if (m_dip->value() < m_interruption->value())
        m_dip->setValue(m_interruption->value());
    emit signalDataChanged();
}

void Vtl15CwvVoltageBase::slotDataCorrectPhaseInterruptions()
{
    if (m_interruption->value() > m_dip->value())
        m_interruption->setValue(m_dip->value());
    emit signalDataChanged();
}

void Vtl15CwvVoltageBase::logEvents(int iState)
{
    // A reload sets the box from the document: nothing to remember or give back then.
    if (signalsBlocked())
        return;
    if (iState == Qt::Unchecked) {
        m_waveShapeRemembered = m_waveShape->isChecked();
        m_phaseJumpRemembered = m_phaseJump->isChecked();
        // One store for the whole change, below.
        const QSignalBlocker waveShapeBlocker(m_waveShape);
        const QSignalBlocker phaseJumpBlocker(m_phaseJump);
        m_waveShape->setChecked(false);
        m_phaseJump->setChecked(false);
        m_waveShapeRestorePending = true;
        m_phaseJumpRestorePending = true;
    }
    updateWaveShapeCheckBox();
    updatePhaseJumpCheckBox();
    emit signalDataChanged();
}

void Vtl15CwvVoltageBase::updateWaveShapeCheckBox()
{
    if (!supportsWaveShape())
        return;
    const bool events = m_phaseLogEvents->isChecked();
    m_waveShape->setEnabled(events);
    if (events && m_waveShapeRestorePending) {
        const QSignalBlocker blocker(m_waveShape);
        m_waveShape->setChecked(m_waveShapeRemembered);
        m_waveShapeRestorePending = false;
    }
}

void Vtl15CwvVoltageBase::updatePhaseJumpCheckBox()
{
    if (!supportsPhaseJumps())
        return;
    const bool events = m_phaseLogEvents->isChecked();
    m_phaseJump->setEnabled(events);
    if (events && m_phaseJumpRestorePending) {
        const QSignalBlocker blocker(m_phaseJump);
        m_phaseJump->setChecked(m_phaseJumpRemembered);
        m_phaseJumpRestorePending = false;
    }
}

} // namespace Vtl15
