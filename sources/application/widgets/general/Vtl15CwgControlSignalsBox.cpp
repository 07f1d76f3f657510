/*
 * Joins the widgets of one channel's form to a single change signal and passes settings on to
 * them. The constructor copies the form's raw pointers into QPointers, which turn null when a
 * widget is deleted, and the later methods test those before they use a widget. signalChanged()
 * carries no value, so a listener reads the new state back itself. Texts come in two parts, the
 * form's own and those of the aggregates, because the latter depend on withThreeSeconds.
 */
#include "Vtl15CwgControlSignalsBox.h"

#include "Vtl15CegControlSignalsFormater.h"
#include "Vtl15CwgAggregationCheckAvgMax.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <initializer_list>
#include <limits>

namespace Vtl15 {

namespace {

// NaN is unequal to every number and to itself, so a caller detects a missing spin box with
// std::isnan, not with a comparison.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kDecimals = 2;

} // namespace

Vtl15CwgControlSignalsBox::Vtl15CwgControlSignalsBox(QWidget* parent)
    : Vtl15CwgGroupBox(parent)
{
    m_ui.setupUi(this);
    m_checks = m_ui.checkBoxes_signals;
    m_frequencyLabel = m_ui.label_frequency;
    m_frequencyValue = m_ui.spinBox_frequencyValue;
    m_frequencyUnit = m_ui.label_frequencyUnit;
    m_logEvents = m_ui.checkBox_logEvents;
    m_thresholdLabel = m_ui.label_threshold;
    m_logEventsValue = m_ui.spinBox_logEventsValue;
    m_logEventsUnit = m_ui.comboBox_logEventsUnit;

    // The texts of the aggregates are set by retranslateChecks() instead.
    m_checks->setDefaultTextsEnabled(false);
    connect(m_frequencyValue, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15CwgControlSignalsBox::signalChanged);
    connect(m_checks, &Vtl15CwgAggregationCheckAvgMaxPrivate::signalStateChanged, this,
            &Vtl15CwgControlSignalsBox::signalChanged);
    // toggled comes for a click and for setChecked() alike, so loading a configuration by code
    // also raises signalChanged() when the state changes.
    connect(this, &QGroupBox::toggled, this, &Vtl15CwgControlSignalsBox::signalChanged);
    m_frequencyValue->setDecimals(kDecimals);
    m_logEventsValue->setDecimals(kDecimals);
}

void Vtl15CwgControlSignalsBox::retranslateForm()
{
    // The form's texts need all of their widgets.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_frequencyLabel, m_frequencyUnit,
                                                           m_logEvents, m_thresholdLabel}) {
        // The generated retranslateUi writes through raw pointers that stay set after a widget is
        // deleted, so one missing widget skips the whole form.
        if (!widget)
            return;
    }
    m_ui.retranslateUi(this);
}

void Vtl15CwgControlSignalsBox::load(const Vtl15CpsAggregateOverridable& section, quint8 measure)
{
    if (m_checks)
        m_checks->load(section, measure);
}

void Vtl15CwgControlSignalsBox::store(Vtl15CpsAggregateOverridable& section, quint8 measure) const
{
    // Without the aggregates widget the section keeps what it held.
    if (m_checks)
        m_checks->store(section, measure);
}

void Vtl15CwgControlSignalsBox::setChecked(bool checked)
{
    // Qt emits toggled only when a checkable box really changes, so setting the present state
    // again is silent.
    QGroupBox::setChecked(checked);
}

void Vtl15CwgControlSignalsBox::setInteractive(bool interactive)
{
    Vtl15CwgGroupBox::setInteractive(interactive);
    if (m_checks)
        m_checks->setInteractive(interactive);
    if (m_frequencyValue)
        m_frequencyValue->setEditable(interactive);
    // The unit combo box counts for the test, but its own state is left as it is.
    if (m_logEvents && m_logEventsUnit && m_logEventsValue) {
        m_logEvents->setInteractive(interactive);
        m_logEventsValue->setEditable(interactive);
    }
}

void Vtl15CwgControlSignalsBox::retranslateUi(bool withThreeSeconds)
{
    retranslateForm();
    // Runs even when retranslateForm() returned early, so the aggregates follow the language
    // without the form's labels.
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
    // The qualified name calls Qt's own setRange, past a function of that name in the derived box.
    // Qt rounds both bounds to the box's decimals, so 0.004 becomes 0 at two decimals, and moves a
    // value outside the range to the nearer bound. A maximum below the minimum makes the minimum
    // the only legal value: 10 to 5 acts as 10 to 10.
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
    // This spin box is not connected to signalChanged(); whoever needs its changes connects to
    // logEventsValueSpinBox().
    if (m_logEventsValue)
        m_logEventsValue->setValue(value);
}

void Vtl15CwgControlSignalsBox::setLogEventsRange(double minimum, double maximum)
{
    // Qt's own setRange again, with the same rounding and clamping as in setFrequencyRange().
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
    // The value and its two labels switch together or not at all, so the row does not end up half
    // greyed.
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
    // The method works one way: after a call with false, a later call with true does not enable
    // the widgets again.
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
    // The units are appended to those present, so adding two units twice gives four entries. Qt
    // selects the first entry when the box was empty.
    if (m_logEventsUnit)
        m_logEventsUnit->addItems(units);
}

int Vtl15CwgControlSignalsBox::logEventsUnitIndex() const
{
    // Qt also gives -1 for a box with nothing selected, so the result does not tell that case from
    // a deleted box.
    return m_logEventsUnit ? m_logEventsUnit->currentIndex() : -1;
}

void Vtl15CwgControlSignalsBox::setLogEventsUnitIndex(int index)
{
    // The units must have been added before: Qt clears the selection for an index outside the
    // entries.
    if (m_logEventsUnit)
        m_logEventsUnit->setCurrentIndex(index);
}

} // namespace Vtl15
