/*
 * Keeps two pairs of slider and spin box in step: a slider move writes its grid value into the
 * box, a box change moves the slider, and the box change is then reported by signalChanged. The
 * forwarding methods and slots only choose the pair; the work is done in Pair, which lets
 * SliderGrid translate between values and slider positions. The box holds the real value, and the
 * slider is fitted again after a change of range, step or decimals. Both directions compare before
 * they write, which ends the round between the two widgets.
 */
#include "Vtl15CwgTransientsCharts.h"

#include "SliderGrid.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// The setters taking a double ignore NaN, so a value read from an incomplete pair can be handed to
// another setter without effect.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kInitialDecimals = 2;

} // namespace

Vtl15CwgTransientsCharts::Vtl15CwgTransientsCharts(QWidget* parent)
    : QGroupBox(parent)
{
    m_ui.setupUi(this);
    m_time.slider = m_ui.slider_transTime;
    m_time.spinBox = m_ui.spinBox_transTime;
    m_pretrigger.slider = m_ui.slider_transPre;
    m_pretrigger.spinBox = m_ui.spinBox_transPre;

    connect(m_time.slider, &QSlider::valueChanged, this,
            &Vtl15CwgTransientsCharts::slotValueToSpinBox);
    connect(m_time.spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Vtl15CwgTransientsCharts::slotValueToSlider);
    connect(m_pretrigger.slider, &QSlider::valueChanged, this,
            &Vtl15CwgTransientsCharts::slotValueToSpinBoxPretrigger);
    connect(m_pretrigger.spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Vtl15CwgTransientsCharts::slotValueToSliderPretrigger);
    // Qt calls slots in the order of connection, so this must stay behind the connection to
    // slotValueToSlider: by the time slotChanged runs, the slider has followed and may have put a
    // grid value into the box.
    connect(m_time.spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Vtl15CwgTransientsCharts::slotChanged);
    connect(m_pretrigger.spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Vtl15CwgTransientsCharts::slotChanged);
    // Needs the pairs filled above, since an empty pair ignores the call. It also fits each slider
    // to its box for the first time.
    setDecimals(kInitialDecimals);
    setPretriggerDecimals(kInitialDecimals);
}

void Vtl15CwgTransientsCharts::retranslateUi()
{
    m_ui.retranslateUi(this);
}

// ---- one pair ----

void Vtl15CwgTransientsCharts::Pair::fitSlider()
{
    // Uses the box's present bounds, step and value, so it belongs after the change to the box.
    // Both pointers are dereferenced; callers test exists() first.
    SliderGrid(*spinBox).fit(*slider, spinBox->value());
}

// A bound, step or value not known (NaN: a model without transients) leaves the pair as it
// stands, so that the box never holds or shows "nan".
void Vtl15CwgTransientsCharts::Pair::setRange(double minimum, double maximum)
{
    if (!exists() || std::isnan(minimum) || std::isnan(maximum))
        return;
    // Both bounds are set before the one fitSlider call. Calling setMinimum and setMaximum of the
    // pair instead would fit the slider twice, first to a mix of a new and an old bound.
    spinBox->setMinimum(minimum);
    spinBox->setMaximum(maximum);
    fitSlider();
}

void Vtl15CwgTransientsCharts::Pair::setMinimum(double minimum)
{
    if (!exists() || std::isnan(minimum))
        return;
    spinBox->setMinimum(minimum);
    fitSlider();
}

void Vtl15CwgTransientsCharts::Pair::setMaximum(double maximum)
{
    if (!exists() || std::isnan(maximum))
        return;
    spinBox->setMaximum(maximum);
    fitSlider();
}

void Vtl15CwgTransientsCharts::Pair::setSingleStep(double step)
{
    if (!exists() || std::isnan(step))
        return;
    spinBox->setSingleStep(step);
    fitSlider();
}

void Vtl15CwgTransientsCharts::Pair::setDecimals(int decimals)
{
    if (!exists())
        return;
    // A QDoubleSpinBox rounds its bounds and value to the decimals, so the grid can change here
    // although no bound was set.
    spinBox->setDecimals(decimals);
    fitSlider();
}

void Vtl15CwgTransientsCharts::Pair::setValue(double value)
{
    if (!exists() || std::isnan(value))
        return;
    // Dropping a nearly equal value keeps a repeated setting from sending signalChanged and from
    // starting the round between box and slider.
    if (!SliderGrid(*spinBox).isNearlyEqual(value, spinBox->value()))
        spinBox->setValue(value);
}

// Test the result with std::isnan: NaN compares unequal to everything, itself included.
double Vtl15CwgTransientsCharts::Pair::value() const
{
    return exists() ? spinBox->value() : kNoValue;
}

double Vtl15CwgTransientsCharts::Pair::minimum() const
{
    return exists() ? spinBox->minimum() : kNoValue;
}

double Vtl15CwgTransientsCharts::Pair::maximum() const
{
    return exists() ? spinBox->maximum() : kNoValue;
}

void Vtl15CwgTransientsCharts::Pair::valueToSlider(double value)
{
    if (!exists())
        return;
    const int position = SliderGrid(*spinBox).position(value);
    // This comparison ends the round. If the grid puts a typed 1.3 at position 3, worth 1.5, the
    // slider moves to 3, positionToSpinBox writes 1.5 into the box, and that change comes back
    // here as position 3, which the slider already has.
    if (position != slider->value())
        slider->setValue(position);
}

void Vtl15CwgTransientsCharts::Pair::positionToSpinBox(int position)
{
    if (!exists())
        return;
    const SliderGrid grid(*spinBox);
    const double value = grid.value(position);
    // A slider move that came from the box with a value on the grid stops here, because the box
    // already shows that value.
    if (!grid.isNearlyEqual(value, spinBox->value()))
        spinBox->setValue(value);
}

// ---- recording time ----

void Vtl15CwgTransientsCharts::setRange(double minimum, double maximum)
{
    m_time.setRange(minimum, maximum);
}

void Vtl15CwgTransientsCharts::setMinimum(double minimum)
{
    m_time.setMinimum(minimum);
}

void Vtl15CwgTransientsCharts::setMaximum(double maximum)
{
    m_time.setMaximum(maximum);
}

void Vtl15CwgTransientsCharts::setSingleStep(double step)
{
    m_time.setSingleStep(step);
}

void Vtl15CwgTransientsCharts::setDecimals(int decimals)
{
    m_time.setDecimals(decimals);
}

void Vtl15CwgTransientsCharts::setValue(double value)
{
    m_time.setValue(value);
}

double Vtl15CwgTransientsCharts::value() const
{
    return m_time.value();
}

double Vtl15CwgTransientsCharts::minimum() const
{
    return m_time.minimum();
}

double Vtl15CwgTransientsCharts::maximum() const
{
    return m_time.maximum();
}

// ---- pretrigger time ----

void Vtl15CwgTransientsCharts::setPretriggerRange(double minimum, double maximum)
{
    // The pairs know nothing of each other: no check compares the pretrigger bounds with the
    // recording time, so relating the two ranges is up to the caller.
    m_pretrigger.setRange(minimum, maximum);
}

void Vtl15CwgTransientsCharts::setPretriggerMinimum(double minimum)
{
    m_pretrigger.setMinimum(minimum);
}

void Vtl15CwgTransientsCharts::setPretriggerMaximum(double maximum)
{
    m_pretrigger.setMaximum(maximum);
}

void Vtl15CwgTransientsCharts::setPretriggerSingleStep(double step)
{
    m_pretrigger.setSingleStep(step);
}

void Vtl15CwgTransientsCharts::setPretriggerDecimals(int decimals)
{
    m_pretrigger.setDecimals(decimals);
}

void Vtl15CwgTransientsCharts::setPretriggerValue(double value)
{
    m_pretrigger.setValue(value);
}

double Vtl15CwgTransientsCharts::pretriggerValue() const
{
    return m_pretrigger.value();
}

double Vtl15CwgTransientsCharts::pretriggerMinimum() const
{
    return m_pretrigger.minimum();
}

double Vtl15CwgTransientsCharts::pretriggerMaximum() const
{
    return m_pretrigger.maximum();
}

void Vtl15CwgTransientsCharts::setEditable(bool editable)
{
    // The loop dereferences all four widgets unchecked, so one missing widget leaves the complete
    // pair unchanged too.
    if (!m_time.exists() || !m_pretrigger.exists())
        return;
    for (Pair* pair : {&m_time, &m_pretrigger}) {
        pair->spinBox->setEditable(editable);
        // A QSlider has no read-only mode, so it is disabled, while the box gets its own edit
        // lock.
        pair->slider->setEnabled(editable);
    }
}

void Vtl15CwgTransientsCharts::slotValueToSlider(double dValue)
{
    m_time.valueToSlider(dValue);
}

void Vtl15CwgTransientsCharts::slotValueToSpinBox(int iValue)
{
    m_time.positionToSpinBox(iValue);
}

void Vtl15CwgTransientsCharts::slotValueToSliderPretrigger(double dValue)
{
    m_pretrigger.valueToSlider(dValue);
}

void Vtl15CwgTransientsCharts::slotValueToSpinBoxPretrigger(int iValue)
{
    m_pretrigger.positionToSpinBox(iValue);
}

void Vtl15CwgTransientsCharts::slotChanged(double dValue)
{
    // The value the sending box shows by now: a typed value that its slider replaced by the grid
    // value is reported after the grid value, and must not be the last report.
    double value = dValue;
    // For a typed 1.3 that became 1.5, the inner change reports 1.5 first; the outer call then
    // arrives with 1.3, and reading the box turns it into 1.5. In a direct call sender() is null
    // and the argument stands.
    for (const Pair* pair : {&m_time, &m_pretrigger}) {
        if (pair->spinBox && sender() == pair->spinBox)
            value = pair->spinBox->value();
    }
    emit signalChanged(value);
}

} // namespace Vtl15
