/*
 * Keeps a slider and a spin box on one value, with the spin box as the source and the slider as
 * its integer position on the grid. A spin box change runs slotValueToSlider, which may move the
 * slider; the slider's change runs slotValueToSpinBox, which may write the grid value back. Both
 * slots compare before they write, and that ends the loop. The setters change the spin box first
 * and refit the slider afterwards, since the grid is read from the box.
 */
#include "Vtl15CwgControlSignals.h"

#include "SliderGrid.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kInitialDecimals = 2;

} // namespace

Vtl15CwgControlSignals::Vtl15CwgControlSignals(QWidget* parent)
    : QGroupBox(parent)
{
    m_ui.setupUi(this);
    m_slider = m_ui.slider_signalsTime;
    m_spinBox = m_ui.spinBox_signalsTime;

    connect(m_slider, &QSlider::valueChanged, this, &Vtl15CwgControlSignals::slotValueToSpinBox);
    connect(m_spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Vtl15CwgControlSignals::slotValueToSlider);
    // Connected after slotValueToSlider because Qt calls slots in connection order: the slider,
    // and a grid value it writes back, are settled before the change is reported.
    connect(m_spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Vtl15CwgControlSignals::slotChanged);
    setDecimals(kInitialDecimals);
}

void Vtl15CwgControlSignals::retranslateUi()
{
    m_ui.retranslateUi(this);
}

void Vtl15CwgControlSignals::fitSlider()
{
    SliderGrid(*m_spinBox).fit(*m_slider, m_spinBox->value());
}

void Vtl15CwgControlSignals::setRange(double minimum, double maximum)
{
    if (!hasForm())
        return;
    m_spinBox->setMinimum(minimum);
    m_spinBox->setMaximum(maximum);
    fitSlider();
}

void Vtl15CwgControlSignals::setMinimum(double minimum)
{
    if (!hasForm())
        return;
    m_spinBox->setMinimum(minimum);
    fitSlider();
}

void Vtl15CwgControlSignals::setMaximum(double maximum)
{
    if (!hasForm())
        return;
    m_spinBox->setMaximum(maximum);
    fitSlider();
}

void Vtl15CwgControlSignals::setSingleStep(double step)
{
    if (!hasForm())
        return;
    m_spinBox->setSingleStep(step);
    fitSlider();
}

void Vtl15CwgControlSignals::setDecimals(int decimals)
{
    if (!hasForm())
        return;
    m_spinBox->setDecimals(decimals);
    fitSlider();
}

void Vtl15CwgControlSignals::setValue(double value)
{
    if (!hasForm() || std::isnan(value))
        return;
    // With a step of 0.5, a value of 1.04 over a present 1.0 is dropped, as 0.04 is below the
    // tolerance of 0.05.
    if (!SliderGrid(*m_spinBox).isNearlyEqual(value, m_spinBox->value()))
        m_spinBox->setValue(value);
}

double Vtl15CwgControlSignals::value() const
{
    return hasForm() ? m_spinBox->value() : kNoValue;
}

double Vtl15CwgControlSignals::minimum() const
{
    return hasForm() ? m_spinBox->minimum() : kNoValue;
}

double Vtl15CwgControlSignals::maximum() const
{
    return hasForm() ? m_spinBox->maximum() : kNoValue;
}

void Vtl15CwgControlSignals::setEditable(bool editable)
{
    if (!hasForm())
        return;
    m_spinBox->setEditable(editable);
    m_slider->setEnabled(editable);
}

void Vtl15CwgControlSignals::slotValueToSlider(double dValue)
{
    if (!hasForm())
        return;
    const int position = SliderGrid(*m_spinBox).position(dValue);
    // A typed value whose position the slider already has stays in the box as typed, even off the
    // grid.
    if (position != m_slider->value())
        m_slider->setValue(position);
}

void Vtl15CwgControlSignals::slotValueToSpinBox(int iValue)
{
    if (!hasForm())
        return;
    const SliderGrid grid(*m_spinBox);
    const double value = grid.value(iValue);
    // With minimum 0 and step 0.5, position 3 gives 1.5; a typed 1.6 that moved the slider there
    // is 0.1 off, beyond the tolerance of 0.05, and becomes 1.5.
    if (!grid.isNearlyEqual(value, m_spinBox->value()))
        m_spinBox->setValue(value);
}

void Vtl15CwgControlSignals::slotChanged(double dValue)
{
    // The value shown by now: a typed value that the slider replaced by its grid value is reported
    // after the grid value, and a listener keeping the last report must keep what the box shows.
    emit signalChanged(hasForm() ? m_spinBox->value() : dValue);
}

} // namespace Vtl15
