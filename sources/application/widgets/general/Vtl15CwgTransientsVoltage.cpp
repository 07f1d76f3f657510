#include "Vtl15CwgTransientsVoltage.h"

#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>

#include <limits>

namespace Vtl15 {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kFieldWidth = 71;
constexpr int kUnitWidth = 40;
constexpr int kRadioWidth = 20;
constexpr double kThresholdMaximum = 100;
constexpr int kThresholdDecimals = 0;
constexpr int kSpeedUnitPointSize = 7;

QLabel* makeLabel(QWidget* parent, const char* name, QSizePolicy::Policy horizontal,
                  QSizePolicy::Policy vertical)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setSizePolicy(horizontal, vertical);
    return label;
}

QRadioButton* makeRadio(QWidget* parent, const char* name, QSizePolicy::Policy horizontal)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(horizontal, QSizePolicy::Preferred);
    button->setFixedWidth(kRadioWidth);
    button->setLayoutDirection(Qt::RightToLeft);
    return button;
}

} // namespace

Vtl15CwgTransientsVoltage::Vtl15CwgTransientsVoltage(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("Vtl15CwgTransientsVoltage"));
    resize(384, 181);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setHorizontalSpacing(6);
    m_gridLayout->setVerticalSpacing(5);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);

    m_title =
        makeLabel(this, "label_transients", QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_title->setToolTip(QString());
    m_title->setLayoutDirection(Qt::LeftToRight);
    m_gridLayout->addWidget(m_title, 0, 0, 1, 4);
    m_gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0,
                          1, 4);
    m_logEvents = new Vtl15CwgCheckBox(this);
    m_logEvents->setObjectName(QStringLiteral("checkBox"));
    m_gridLayout->addWidget(m_logEvents, 2, 0, 1, 4);

    m_frequencyLabel =
        makeLabel(this, "label_frequency", QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_gridLayout->addWidget(m_frequencyLabel, 3, 0);
    m_gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3,
                          1);
    m_frequency = new Vtl15CwgComboBox(this);
    m_frequency->setObjectName(QStringLiteral("comboBox_frequency"));
    m_frequency->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_frequency->setFixedWidth(kFieldWidth);
    m_frequency->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_gridLayout->addWidget(m_frequency, 3, 2);
    m_frequencyUnit =
        makeLabel(this, "label_frequencyUnit", QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_frequencyUnit->setFixedWidth(kUnitWidth);
    m_gridLayout->addWidget(m_frequencyUnit, 3, 3);

    m_thresholdLabel =
        makeLabel(this, "label_threshold", QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_gridLayout->addWidget(m_thresholdLabel, 4, 0);
    m_thresholdMethod = makeRadio(this, "radioButton_threshold", QSizePolicy::Fixed);
    m_gridLayout->addWidget(m_thresholdMethod, 4, 1);
    m_threshold = new Vtl15CwgDoubleSpinBox(this);
    m_threshold->setObjectName(QStringLiteral("spinBox_threshold"));
    m_threshold->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_threshold->setFixedWidth(kFieldWidth);
    m_threshold->setLayoutDirection(Qt::LeftToRight);
    m_threshold->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_threshold->setMaximum(kThresholdMaximum);
    m_gridLayout->addWidget(m_threshold, 4, 2);
    m_thresholdUnit =
        makeLabel(this, "label_thresholdUnit", QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_thresholdUnit->setMinimumWidth(kUnitWidth);
    m_gridLayout->addWidget(m_thresholdUnit, 4, 3);

    m_speedLabel = makeLabel(this, "label_speed", QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_gridLayout->addWidget(m_speedLabel, 5, 0);
    m_speedMethod = makeRadio(this, "radioButton_speed", QSizePolicy::MinimumExpanding);
    m_gridLayout->addWidget(m_speedMethod, 5, 1);
    m_speedUnit =
        makeLabel(this, "label_speedUnit", QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    QFont speedFont = m_speedUnit->font();
    speedFont.setPointSize(kSpeedUnitPointSize);
    m_speedUnit->setFont(speedFont);
    m_gridLayout->addWidget(m_speedUnit, 5, 2, 1, 2);

    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_gridLayout->addWidget(m_line, 6, 0, 1, 4);
    m_logWaveforms = new Vtl15CwgCheckBox(this);
    m_logWaveforms->setObjectName(QStringLiteral("checkBox_2"));
    m_gridLayout->addWidget(m_logWaveforms, 7, 0, 1, 4);
    retranslateUi();

    connect(m_frequency, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15CwgTransientsVoltage::signalChanged);
    connect(m_threshold, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwgTransientsVoltage::signalChanged);
    connect(m_speedMethod, &QRadioButton::toggled, this,
            &Vtl15CwgTransientsVoltage::slotDetectionChanged);
    connect(m_thresholdMethod, &QRadioButton::toggled, this,
            &Vtl15CwgTransientsVoltage::slotDetectionChanged);
    connect(m_logEvents, &QCheckBox::stateChanged, this, &Vtl15CwgTransientsVoltage::slotChanged);
    connect(m_logWaveforms, &QCheckBox::stateChanged, this,
            &Vtl15CwgTransientsVoltage::slotChanged);
    m_threshold->setDecimals(kThresholdDecimals);
}

void Vtl15CwgTransientsVoltage::retranslateUi()
{
    setWindowTitle(QString());
    if (m_title)
        m_title->setText(QCoreApplication::translate("Vtl15CwgTransientsVoltage", "Transients"));
    if (m_logEvents)
        m_logEvents->setText(
            QCoreApplication::translate("Vtl15CwgTransientsVoltage", "Log events (transients)"));
    if (m_frequencyLabel)
        m_frequencyLabel->setText(
            QCoreApplication::translate("Vtl15CwgTransientsVoltage", "Sampling frequency"));
    if (m_frequencyUnit)
        m_frequencyUnit->setText(QCoreApplication::translate("Vtl15CwgTransientsVoltage", "MHz"));
    if (m_thresholdLabel)
        m_thresholdLabel->setText(QCoreApplication::translate("Vtl15CwgTransientsVoltage",
                                                              "Threshold (V<sub>p-p</sub>)"));
    if (m_thresholdUnit)
        m_thresholdUnit->setText(QCoreApplication::translate("Vtl15CwgTransientsVoltage", "V"));
    if (m_speedLabel)
        m_speedLabel->setText(QCoreApplication::translate("Vtl15CwgTransientsVoltage", "Speed"));
    if (m_logWaveforms)
        m_logWaveforms->setText(QCoreApplication::translate("Vtl15CwgTransientsVoltage",
                                                            "Log waveforms and transient charts"));
}

void Vtl15CwgTransientsVoltage::slotDetectionChanged(bool bValue)
{
    // Both buttons toggle on a switch; only the one now checked reports.
    if (bValue)
        emit signalChanged();
}

void Vtl15CwgTransientsVoltage::slotChanged(int iValue)
{
    Q_UNUSED(iValue)
    emit signalChanged();
}

void Vtl15CwgTransientsVoltage::addFrequency(const QString& frequency)
{
    if (m_frequency)
        m_frequency->addItem(frequency);
}

void Vtl15CwgTransientsVoltage::addFrequencies(const QStringList& frequencies)
{
    if (m_frequency)
        m_frequency->addItems(frequencies);
}

void Vtl15CwgTransientsVoltage::clearFrequencies()
{
    if (m_frequency)
        m_frequency->clear();
}

int Vtl15CwgTransientsVoltage::frequencyIndex() const
{
    return m_frequency ? m_frequency->currentIndex() : -1;
}

void Vtl15CwgTransientsVoltage::setFrequencyIndex(int index)
{
    if (m_frequency)
        m_frequency->setCurrentIndex(index);
}

void Vtl15CwgTransientsVoltage::setThresholdRange(double minimum, double maximum)
{
    if (m_threshold)
        m_threshold->QDoubleSpinBox::setRange(minimum, maximum);
}

void Vtl15CwgTransientsVoltage::setThresholdSingleStep(double step)
{
    if (m_threshold)
        m_threshold->setSingleStep(step);
}

void Vtl15CwgTransientsVoltage::setThresholdDecimals(int decimals)
{
    if (m_threshold)
        m_threshold->setDecimals(decimals);
}

void Vtl15CwgTransientsVoltage::setThresholdMinimum(double minimum)
{
    if (m_threshold)
        m_threshold->setMinimum(minimum);
}

void Vtl15CwgTransientsVoltage::setThresholdMaximum(double maximum)
{
    if (m_threshold)
        m_threshold->setMaximum(maximum);
}

void Vtl15CwgTransientsVoltage::setThresholdValue(double value)
{
    if (m_threshold)
        m_threshold->setValue(value);
}

double Vtl15CwgTransientsVoltage::thresholdMinimum() const
{
    return m_threshold ? m_threshold->minimum() : kNoValue;
}

double Vtl15CwgTransientsVoltage::thresholdMaximum() const
{
    return m_threshold ? m_threshold->maximum() : kNoValue;
}

double Vtl15CwgTransientsVoltage::thresholdValue() const
{
    return m_threshold ? m_threshold->value() : kNoValue;
}

void Vtl15CwgTransientsVoltage::setDetectionBySpeed(bool bySpeed)
{
    QRadioButton* button = bySpeed ? m_speedMethod.data() : m_thresholdMethod.data();
    if (button)
        button->setChecked(true);
}

bool Vtl15CwgTransientsVoltage::isDetectionBySpeed() const
{
    return m_speedMethod && m_speedMethod->isChecked();
}

bool Vtl15CwgTransientsVoltage::isThresholdChecked() const
{
    return m_thresholdMethod && m_thresholdMethod->isChecked();
}

void Vtl15CwgTransientsVoltage::setThresholdChecked(bool checked)
{
    if (m_thresholdMethod)
        m_thresholdMethod->setChecked(checked);
}

void Vtl15CwgTransientsVoltage::setSpeedChecked(bool checked)
{
    if (m_speedMethod)
        m_speedMethod->setChecked(checked);
}

bool Vtl15CwgTransientsVoltage::isLogEvents() const
{
    return m_logEvents && m_logEvents->isChecked();
}

void Vtl15CwgTransientsVoltage::setLogEvents(bool logEvents)
{
    if (m_logEvents)
        m_logEvents->setChecked(logEvents);
}

bool Vtl15CwgTransientsVoltage::isLogWaveforms() const
{
    return m_logWaveforms && m_logWaveforms->isChecked();
}

void Vtl15CwgTransientsVoltage::setLogWaveforms(bool logWaveforms)
{
    if (m_logWaveforms)
        m_logWaveforms->setChecked(logWaveforms);
}

void Vtl15CwgTransientsVoltage::setSpeedUnitText(const QString& text)
{
    if (m_speedUnit)
        m_speedUnit->setText(text);
}

void Vtl15CwgTransientsVoltage::setEditable(bool editable)
{
    m_editable = editable;
    if (!m_speedMethod || !m_threshold)
        return;
    if (m_frequency)
        m_frequency->setInteractive(editable);
    m_threshold->setEditable(editable);
    m_speedMethod->setEnabled(editable);
    if (m_thresholdMethod)
        m_thresholdMethod->setEnabled(editable);
    if (m_logEvents)
        m_logEvents->setInteractive(editable);
    if (m_logWaveforms)
        m_logWaveforms->setInteractive(editable);
}

void Vtl15CwgTransientsVoltage::setDetectionEnabled(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_frequency, m_threshold, m_frequencyLabel, m_thresholdLabel, m_speedLabel,
             m_frequencyUnit, m_thresholdUnit, m_speedUnit, m_logWaveforms}) {
        if (widget)
            widget->setEnabled(enabled);
    }
    for (QRadioButton* button : {m_thresholdMethod.data(), m_speedMethod.data()}) {
        if (button)
            button->setEnabled(enabled && m_editable);
    }
}

} // namespace Vtl15
