#include "Vtl15CwgControlSignalsBox.h"

#include "Vtl15CegControlSignalsFormater.h"
#include "Vtl15CwgAggregationCheckAvgMax.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <limits>

namespace Vtl15 {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kDecimals = 2;
constexpr int kSpinBoxMinimumWidth = 104;
constexpr int kUnitMinimumWidth = 107;
constexpr int kUnitMaximumWidth = 60;

QFrame* makeLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

Vtl15CwgDoubleSpinBox* makeValueBox(QWidget* parent, const char* name)
{
    auto* box = new Vtl15CwgDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    box->setMinimumSize(kSpinBoxMinimumWidth, 0);
    box->setLayoutDirection(Qt::LeftToRight);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return box;
}

} // namespace

Vtl15CwgControlSignalsBox::Vtl15CwgControlSignalsBox(QWidget* parent)
    : Vtl15CwgGroupBox(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgControlSignalsBox"));
    resize(549, 380);
    setCheckable(true);
    setChecked(true);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(2);
    m_gridLayout->setContentsMargins(2, 2, 2, 2);

    m_checks = new Vtl15CwgAggregationCheckAvgMax(this);
    m_checks->setObjectName(QStringLiteral("checkBoxes_signals"));
    m_gridLayout->addWidget(m_checks, 0, 0, 1, 3);
    m_line = makeLine(this, "line");
    m_gridLayout->addWidget(m_line, 2, 0, 1, 3);

    m_frequencyLabel = makeLabel(this, "label_frequency");
    m_gridLayout->addWidget(m_frequencyLabel, 5, 0);
    m_frequencyValue = makeValueBox(this, "spinBox_frequencyValue");
    m_gridLayout->addWidget(m_frequencyValue, 5, 1);
    m_frequencyUnit = makeLabel(this, "label_frequencyUnit");
    m_frequencyUnit->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_gridLayout->addWidget(m_frequencyUnit, 5, 2);
    m_line1 = makeLine(this, "line_1");
    m_gridLayout->addWidget(m_line1, 7, 0, 1, 3);

    m_logEvents = new Vtl15CwgCheckBox(this);
    m_logEvents->setObjectName(QStringLiteral("checkBox_logEvents"));
    m_gridLayout->addWidget(m_logEvents, 8, 0, 1, 3);
    m_thresholdLabel = makeLabel(this, "label_threshold");
    m_gridLayout->addWidget(m_thresholdLabel, 9, 0);
    m_logEventsValue = makeValueBox(this, "spinBox_logEventsValue");
    m_gridLayout->addWidget(m_logEventsValue, 9, 1);
    m_logEventsUnit = new Vtl15CwgComboBox(this);
    m_logEventsUnit->setObjectName(QStringLiteral("comboBox_logEventsUnit"));
    m_logEventsUnit->setMinimumSize(kUnitMinimumWidth, 0);
    m_logEventsUnit->setMaximumSize(kUnitMaximumWidth, QWIDGETSIZE_MAX);
    m_gridLayout->addWidget(m_logEventsUnit, 9, 2);
    retranslateForm();

    m_checks->setDefaultTextsEnabled(false);
    connect(m_frequencyValue, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwgControlSignalsBox::signalChanged);
    connect(m_checks, &Vtl15CwgAggregationCheckAvgMaxPrivate::signalStateChanged, this,
            &Vtl15CwgControlSignalsBox::signalChanged);
    connect(this, &QGroupBox::toggled, this, &Vtl15CwgControlSignalsBox::signalChanged);
    m_frequencyValue->setDecimals(kDecimals);
    m_logEventsValue->setDecimals(kDecimals);
}

void Vtl15CwgControlSignalsBox::retranslateForm()
{
    setWindowTitle(QString());
    setTitle(QString());
    if (m_frequencyLabel)
        m_frequencyLabel->setText(
            QCoreApplication::translate("Vtl15CwgControlSignalsBox", "Frequency"));
    if (m_frequencyUnit)
        m_frequencyUnit->setText(QCoreApplication::translate("Vtl15CwgControlSignalsBox", "Hz"));
    if (m_logEvents)
        m_logEvents->setText(
            QCoreApplication::translate("Vtl15CwgControlSignalsBox", "Log events"));
    if (m_thresholdLabel)
        m_thresholdLabel->setText(
            QCoreApplication::translate("Vtl15CwgControlSignalsBox", "Threshold"));
}

void Vtl15CwgControlSignalsBox::load(const Vtl15CpsAggregateOverridable& section, quint8 measure)
{
    if (m_checks)
        m_checks->load(section, measure);
}

void Vtl15CwgControlSignalsBox::store(Vtl15CpsAggregateOverridable& section, quint8 measure) const
{
    if (m_checks)
        m_checks->store(section, measure);
}

void Vtl15CwgControlSignalsBox::setChecked(bool checked)
{
    QGroupBox::setChecked(checked);
}

void Vtl15CwgControlSignalsBox::setInteractive(bool interactive)
{
    Vtl15CwgGroupBox::setInteractive(interactive);
    if (m_checks)
        m_checks->setInteractive(interactive);
    if (m_frequencyValue)
        m_frequencyValue->setEditable(interactive);
    if (m_logEvents && m_logEventsUnit && m_logEventsValue) {
        m_logEvents->setInteractive(interactive);
        m_logEventsValue->setEditable(interactive);
    }
}

void Vtl15CwgControlSignalsBox::retranslateUi(bool withThreeSeconds)
{
    retranslateForm();
    retranslateChecks(withThreeSeconds);
}

void Vtl15CwgControlSignalsBox::retranslateChecks(bool withThreeSeconds)
{
    if (!m_checks)
        return;
    for (int check : Vtl15CegControlSignalsFormater::aggregationCodes())
        m_checks->setCheckText(
            check, Vtl15CegControlSignalsFormater::aggregationName(check, withThreeSeconds));
}

void Vtl15CwgControlSignalsBox::setFrequencyMinimum(double minimum)
{
    if (m_frequencyValue)
        m_frequencyValue->setMinimum(minimum);
}

void Vtl15CwgControlSignalsBox::setFrequencyMaximum(double maximum)
{
    if (m_frequencyValue)
        m_frequencyValue->setMaximum(maximum);
}

void Vtl15CwgControlSignalsBox::setFrequencyValue(double value)
{
    if (m_frequencyValue)
        m_frequencyValue->setValue(value);
}

void Vtl15CwgControlSignalsBox::setFrequencyRange(double minimum, double maximum)
{
    if (m_frequencyValue)
        m_frequencyValue->QDoubleSpinBox::setRange(minimum, maximum);
}

void Vtl15CwgControlSignalsBox::setFrequencySingleStep(double step)
{
    if (m_frequencyValue)
        m_frequencyValue->setSingleStep(step);
}

void Vtl15CwgControlSignalsBox::setFrequencyDecimals(int decimals)
{
    if (m_frequencyValue)
        m_frequencyValue->setDecimals(decimals);
}

double Vtl15CwgControlSignalsBox::frequencyMinimum() const
{
    return m_frequencyValue ? m_frequencyValue->minimum() : kNoValue;
}

double Vtl15CwgControlSignalsBox::frequencyMaximum() const
{
    return m_frequencyValue ? m_frequencyValue->maximum() : kNoValue;
}

double Vtl15CwgControlSignalsBox::frequencyValue() const
{
    return m_frequencyValue ? m_frequencyValue->value() : kNoValue;
}

void Vtl15CwgControlSignalsBox::setLogEventsMinimum(double minimum)
{
    if (m_logEventsValue)
        m_logEventsValue->setMinimum(minimum);
}

void Vtl15CwgControlSignalsBox::setLogEventsMaximum(double maximum)
{
    if (m_logEventsValue)
        m_logEventsValue->setMaximum(maximum);
}

void Vtl15CwgControlSignalsBox::setLogEventsValue(double value)
{
    if (m_logEventsValue)
        m_logEventsValue->setValue(value);
}

void Vtl15CwgControlSignalsBox::setLogEventsRange(double minimum, double maximum)
{
    if (m_logEventsValue)
        m_logEventsValue->QDoubleSpinBox::setRange(minimum, maximum);
}

void Vtl15CwgControlSignalsBox::setLogEventsSingleStep(double step)
{
    if (m_logEventsValue)
        m_logEventsValue->setSingleStep(step);
}

void Vtl15CwgControlSignalsBox::setLogEventsDecimals(int decimals)
{
    if (m_logEventsValue)
        m_logEventsValue->setDecimals(decimals);
}

double Vtl15CwgControlSignalsBox::logEventsMinimum() const
{
    return m_logEventsValue ? m_logEventsValue->minimum() : kNoValue;
}

double Vtl15CwgControlSignalsBox::logEventsMaximum() const
{
    return m_logEventsValue ? m_logEventsValue->maximum() : kNoValue;
}

double Vtl15CwgControlSignalsBox::logEventsValue() const
{
    return m_logEventsValue ? m_logEventsValue->value() : kNoValue;
}

void Vtl15CwgControlSignalsBox::setFrequencyEnabled(bool enabled)
{
    if (!m_frequencyValue || !m_frequencyLabel || !m_frequencyUnit)
        return;
    m_frequencyValue->setEnabled(enabled);
    m_frequencyLabel->setEnabled(enabled);
    m_frequencyUnit->setEnabled(enabled);
}

void Vtl15CwgControlSignalsBox::setChecksEnabled(bool enabled)
{
    if (m_checks)
        m_checks->setEnabled(enabled);
}

void Vtl15CwgControlSignalsBox::disableLogEvents(bool available)
{
    if (available)
        return;
    if (m_logEvents) {
        m_logEvents->setChecked(false);
        m_logEvents->setEnabled(false);
    }
    if (m_logEventsUnit)
        m_logEventsUnit->setEnabled(false);
    if (m_thresholdLabel)
        m_thresholdLabel->setEnabled(false);
}

void Vtl15CwgControlSignalsBox::addLogEventsUnits(const QStringList& units)
{
    if (m_logEventsUnit)
        m_logEventsUnit->addItems(units);
}

int Vtl15CwgControlSignalsBox::logEventsUnitIndex() const
{
    return m_logEventsUnit ? m_logEventsUnit->currentIndex() : -1;
}

void Vtl15CwgControlSignalsBox::setLogEventsUnitIndex(int index)
{
    if (m_logEventsUnit)
        m_logEventsUnit->setCurrentIndex(index);
}

} // namespace Vtl15
