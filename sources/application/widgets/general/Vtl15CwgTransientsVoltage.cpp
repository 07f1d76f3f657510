/*
 * Puts forwarders in front of a Designer form, each testing a watched pointer before it touches
 * the widget. In the other direction the frequency list and the threshold box feed signalChanged
 * directly, while the method buttons and check boxes go through slots that drop their argument.
 * The signal carries no value, so a listener reads the settings back through the getters.
 * setEditable and setDetectionEnabled both act on the method buttons and share m_editable for
 * that.
 */
#include "Vtl15CwgTransientsVoltage.h"

#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <initializer_list>
#include <limits>

namespace Vtl15 {

namespace {

// NaN cannot be mistaken for a real threshold, as 0 could.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

} // namespace

Vtl15CwgTransientsVoltage::Vtl15CwgTransientsVoltage(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    // Must come first, because it creates the widgets that the pointers below watch. A QPointer
    // becomes null when its widget is deleted; the raw pointers in m_ui do not.
    m_ui.setupUi(this);
    m_title = m_ui.label_transients;
    m_logEvents = m_ui.checkBox;
    m_frequencyLabel = m_ui.label_frequency;
    m_frequency = m_ui.comboBox_frequency;
    m_frequencyUnit = m_ui.label_frequencyUnit;
    m_thresholdLabel = m_ui.label_threshold;
    m_thresholdMethod = m_ui.radioButton_threshold;
    m_threshold = m_ui.spinBox_threshold;
    m_thresholdUnit = m_ui.label_thresholdUnit;
    m_speedLabel = m_ui.label_speed;
    m_speedMethod = m_ui.radioButton_speed;
    m_speedUnit = m_ui.label_speedUnit;
    m_logWaveforms = m_ui.checkBox_2;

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
}

void Vtl15CwgTransientsVoltage::retranslateUi()
{
    // The form's texts need all of their widgets.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_title, m_logEvents, m_frequencyLabel, m_frequencyUnit, m_thresholdLabel,
             m_thresholdUnit, m_speedLabel, m_logWaveforms}) {
        // The generated code writes through the raw pointers of m_ui, which dangle after a
        // deletion. One missing widget therefore skips all the texts, not just its own.
        if (!widget)
            return;
    }
    m_ui.retranslateUi(this);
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
    // -1 is also Qt's index for no selection, so a missing list reads like one with nothing
    // chosen.
    return m_frequency ? m_frequency->currentIndex() : -1;
}

// Fill the list first: the index is a position among the entries present at the time of the call.
void Vtl15CwgTransientsVoltage::setFrequencyIndex(int index)
{
    if (m_frequency)
        m_frequency->setCurrentIndex(index);
}

void Vtl15CwgTransientsVoltage::setThresholdRange(double minimum, double maximum)
{
    // The qualified name goes straight to the Qt base class and past any setRange of
    // Vtl15CwgDoubleSpinBox; setThresholdMinimum and setThresholdMaximum call through the derived
    // class instead.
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
    // Only the wanted button is checked; the other one is released by their exclusivity. A real
    // switch reports once through slotDetectionChanged, and choosing the present method again
    // reports nothing.
    QRadioButton* button = bySpeed ? m_speedMethod.data() : m_thresholdMethod.data();
    if (button)
        button->setChecked(true);
}

// Not the plain opposite of isThresholdChecked: both are false while neither button is checked, or
// once both are gone.
bool Vtl15CwgTransientsVoltage::isDetectionBySpeed() const
{
    return m_speedMethod && m_speedMethod->isChecked();
}

bool Vtl15CwgTransientsVoltage::isThresholdChecked() const
{
    return m_thresholdMethod && m_thresholdMethod->isChecked();
}

// False does not release the checked button of an exclusive group; to leave a method, check the
// other button.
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
    // Stored before the early return, so that a later setDetectionEnabled follows the flag even
    // when nothing else is changed here.
    m_editable = editable;
    // Without the speed button or the threshold box, the widgets still present keep their state as
    // well.
    if (!m_speedMethod || !m_threshold)
        return;
    if (m_frequency)
        m_frequency->setInteractive(editable);
    m_threshold->setEditable(editable);
    // Takes no account of an earlier setDetectionEnabled(false): setEditable(true) after it
    // enables the buttons again. To keep a switched-off section off, call setEditable first and
    // setDetectionEnabled last.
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
    // m_logEvents is left out on purpose of the rule that it heads this section: disabled along
    // with the rest, it could not be used to turn the section on again.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_frequency, m_threshold, m_frequencyLabel, m_thresholdLabel, m_speedLabel,
             m_frequencyUnit, m_thresholdUnit, m_speedUnit, m_logWaveforms}) {
        if (widget)
            widget->setEnabled(enabled);
    }
    for (QRadioButton* button : {m_thresholdMethod.data(), m_speedMethod.data()}) {
        // With enabled true and m_editable false the buttons stay disabled, so enabling the
        // section does not undo the edit lock.
        if (button)
            button->setEnabled(enabled && m_editable);
    }
}

} // namespace Vtl15
