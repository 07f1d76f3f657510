/*
 * Maps a 64-bit value and range onto the int slider that Qt draws, and back. A user action arrives
 * through actionTriggered, which QAbstractSlider emits before it adopts the new slider position;
 * the slot computes the 64-bit value first and then overwrites the position with the matching one.
 * A value changed by code reaches the same slot with SliderNoAction. Calls qualified with
 * QAbstractSlider address the int slider, the 64-suffixed ones the real state.
 */
#include "Vtl15CwgScrollBar64.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// Two's-complement sums: the result is clamped by setValue64 afterwards.
qint64 wrappingAdd(qint64 a, qint64 b)
{
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined behaviour.
    return static_cast<qint64>(static_cast<quint64>(a) + static_cast<quint64>(b));
}

qint64 wrappingSub(qint64 a, qint64 b)
{
    return static_cast<qint64>(static_cast<quint64>(a) - static_cast<quint64>(b));
}

// Truncation toward zero, saturated at the int limits.
int truncatedInt(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

Vtl15CwgScrollBar64::Vtl15CwgScrollBar64(QWidget* parent)
    : QScrollBar(parent)
{
    initialise();
}

Vtl15CwgScrollBar64::Vtl15CwgScrollBar64(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    initialise();
}

void Vtl15CwgScrollBar64::initialise()
{
    QAbstractSlider::setRange(0, kSliderPositions);
    QAbstractSlider::setSingleStep(0);
    QAbstractSlider::setPageStep(0);
    connect(this, &QAbstractSlider::actionTriggered, this,
            &Vtl15CwgScrollBar64::slotActionTriggered);
}

void Vtl15CwgScrollBar64::setValue64(qint64 value)
{
    qint64 x = value < m_minimum ? m_minimum : value;
    if (x > m_maximum)
        x = m_maximum;
    // This also ends the recursion: the slot called for a changed value calls back here with the
    // value already stored.
    if (x == m_value)
        return;
    m_value = x;
    sliderChange64(QAbstractSlider::SliderValueChange);
}

void Vtl15CwgScrollBar64::setRange64(qint64 min, qint64 max)
{
    if (max <= min)
        max = min;
    if (min == m_minimum && max == m_maximum)
        return;
    m_minimum = min;
    m_maximum = max;
    // Listeners hear of the new bounds before the value is clamped to them. With a value of 80 in
    // 0 to 99, setRange64(0, 50) emits rangeChanged(0, 50) first and valueChanged(50) second.
    sliderChange64(QAbstractSlider::SliderRangeChange);
    setValue64(m_value);
}

void Vtl15CwgScrollBar64::setMinimum64(qint64 minimum)
{
    // A minimum above the maximum takes it along: 150 on a range of 0 to 99 gives 150 to 150.
    setRange64(minimum, std::max(m_maximum, minimum));
}

void Vtl15CwgScrollBar64::setMaximum64(qint64 maximum)
{
    setRange64(std::min(m_minimum, maximum), maximum);
}

void Vtl15CwgScrollBar64::setSingleStep64(qint64 step)
{
    m_singleStep = step;
}

void Vtl15CwgScrollBar64::setPageStep64(qint64 step)
{
    m_pageStep = step;
    sliderChange64(QAbstractSlider::SliderStepsChange);
}

void Vtl15CwgScrollBar64::sliderChange64(QAbstractSlider::SliderChange change)
{
    switch (change) {
    case QAbstractSlider::SliderRangeChange: emit rangeChanged(m_minimum, m_maximum); break;
    case QAbstractSlider::SliderStepsChange: {
        const double s = QAbstractSlider::maximum() - QAbstractSlider::minimum();
        // Scales the page step to slider positions: a page of 4000 in a range of 40000 gives 10000
        // / 40000 * 4000 = 1000.
        const double r = static_cast<double>(wrappingSub(m_maximum, m_minimum));
        // An empty range collapses the slider; its page step is then of no use.
        QAbstractSlider::setPageStep(r > 0.0 ? truncatedInt(s / r * m_pageStep) : 0);
        break;
    }
    case QAbstractSlider::SliderValueChange:
        slotActionTriggered(QAbstractSlider::SliderNoAction);
        emit valueChanged(m_value);
        break;
    default: break;
    }
}

qint64 Vtl15CwgScrollBar64::actionValue(int action) const
{
    const bool inverted = invertedAppearance();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return inverted ? wrappingSub(m_value, m_singleStep) : wrappingAdd(m_value, m_singleStep);
    case QAbstractSlider::SliderSingleStepSub:
        return inverted ? wrappingAdd(m_value, m_singleStep) : wrappingSub(m_value, m_singleStep);
    case QAbstractSlider::SliderPageStepAdd:
        return inverted ? wrappingSub(m_value, m_pageStep) : wrappingAdd(m_value, m_pageStep);
    case QAbstractSlider::SliderPageStepSub:
        return inverted ? wrappingAdd(m_value, m_pageStep) : wrappingSub(m_value, m_pageStep);
    case QAbstractSlider::SliderToMinimum: return m_minimum;
    case QAbstractSlider::SliderToMaximum: return m_maximum;
    case QAbstractSlider::SliderMove: {
        const int s = QAbstractSlider::maximum() - QAbstractSlider::minimum();
        // A collapsed slider has one position: the minimum.
        if (s == 0)
            return m_minimum;
        const double r = static_cast<double>(wrappingSub(m_maximum, m_minimum));
        // The slider position is scaled up to the range: at position 2500 of 10000, a range of
        // 1000 to 41000 gives 1000 + 4 * 2500 = 11000.
        return wrappingAdd(m_minimum, qRound64(r / s * sliderPosition()));
    }
    default: return m_value;
    }
}

void Vtl15CwgScrollBar64::slotActionTriggered(int iAction)
{
    setValue64(actionValue(iAction));

    const double s = QAbstractSlider::maximum() - QAbstractSlider::minimum();
    const double r = static_cast<double>(wrappingSub(m_maximum, m_minimum));
    // The inverse of the SliderMove case: 11000 in 1000 to 41000 gives 10000 * 0.25 = 2500.
    const int position = r > 0.0
        ? truncatedInt(static_cast<double>(wrappingSub(m_value, m_minimum)) * (s / r)
                       + QAbstractSlider::minimum())
        : 0;
    QAbstractSlider::setValue(position);

    if (m_minimum == m_maximum) {
        if (!m_collapsed) {
            QAbstractSlider::setRange(0, 0);
            m_collapsed = true;
        }
    } else if (m_collapsed) {
        // The position above was computed with a slider of length 0, so the full length is
        // restored and the slot runs again. Clearing the flag before that call keeps it to one
        // repeat.
        QAbstractSlider::setRange(0, kSliderPositions);
        setRange64(m_minimum, m_maximum);
        m_collapsed = false;
        slotActionTriggered(iAction);
    }
}

} // namespace Vtl15
