/*
 * Converts spin-box values to slider positions and sets a slider up on that grid. Both the
 * slider's range and its current position come from the same rounding, so they stay consistent.
 */
#include "SliderGrid.h"

#include "Vtl15CwgDoubleSpinBox.h"

#include <QtCore/QSignalBlocker>
#include <QtCore/QtGlobal>
#include <QtWidgets/QSlider>

#include <cmath>
#include <limits>

namespace Vtl15 {

SliderGrid::SliderGrid(double minimum, double maximum, double step)
    : m_minimum(minimum)
    , m_maximum(maximum)
    , m_step(step)
{
}

SliderGrid::SliderGrid(const Vtl15CwgDoubleSpinBox& box)
    : SliderGrid(box.minimum(), box.maximum(), box.singleStep())
{
}

bool SliderGrid::isNearlyEqual(double a, double b) const
{
    return std::abs(a - b) <= m_step / 10.0;
}

int SliderGrid::position(double value) const
{
    if (isEmpty())
        return 0;
    // With minimum 0.5 and step 0.25, the value 1.3 lies 3.2 steps up and goes to position 3.
    const double steps = (value - m_minimum) / m_step;
    if (std::isnan(steps))
        return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Limits are applied while the number is still a double, because converting one outside the
    // int range is undefined.
    if (steps <= kLowest)
        return std::numeric_limits<int>::min();
    if (steps >= kHighest - 1)
        return std::numeric_limits<int>::max();
    return qRound(steps);
}

void SliderGrid::fit(QSlider& slider, double value) const
{
    if (isEmpty())
        return;
    const QSignalBlocker blocker(&slider);
    slider.setMinimum(0);
    slider.setMaximum(position(m_maximum));
    slider.setSingleStep(1);
    slider.setValue(position(value));
}

} // namespace Vtl15
