#include "Vtl15CmgZoom.h"

#include <cmath>

namespace Vtl15 {

Vtl15CmgZoom::Vtl15CmgZoom()
    : m_steps{0}
{
}

Vtl15CmgZoom::Vtl15CmgZoom(qint64 first, qint64 last, double factor)
    : m_value(first)
{
    setSteps(first, last, factor);
}

Vtl15CmgZoom::~Vtl15CmgZoom() = default;

void Vtl15CmgZoom::setSteps(qint64 first, qint64 last, double factor)
{
    m_steps.clear();
    if (first > 0 && last > 0 && last < first && factor > 0.0 && factor < 1.0) {
        qint64 v = first;
        while (v > last) {
            m_steps.append(v);
            // Compared in double before converting, so a product that rounds back up to v (no
            // progress) is caught without ever converting an out-of-range double. std::round is
            // exact for every double; floor(x + 0.5) is not above 2^52, where x + 0.5 itself
            // rounds to the even neighbour and an odd whole product came out one too high.
            const double next = std::round(double(v) * factor);
            if (next >= double(v)) {
                m_steps.append(last);
                break;
            }
            v = qint64(next);
        }
        if (m_steps.last() != last)
            m_steps.last() = last;
    } else {
        m_steps.append(first > 0 ? first : 0);
    }
}

int Vtl15CmgZoom::lastStepIndex() const
{
    return m_steps.isEmpty() ? 0 : m_steps.size() - 1;
}

qint64 Vtl15CmgZoom::lastStepValue() const
{
    return m_steps.isEmpty() ? 0 : m_steps.last();
}

qint64 Vtl15CmgZoom::stepUp()
{
    if (!hasStepAtIndex())
        return value();
    if (m_steps.at(m_index) >= m_value && m_index + 1 < m_steps.size())
        ++m_index;
    m_value = m_steps.at(m_index);
    return value();
}

qint64 Vtl15CmgZoom::stepDown()
{
    // Also guarded past the end: the step at the index is read below.
    if (!hasStepAtIndex())
        return value();
    if (m_value >= m_steps.at(m_index) && m_index > 0)
        --m_index;
    m_value = m_steps.at(m_index);
    return value();
}

void Vtl15CmgZoom::toLastStep()
{
    if (m_steps.isEmpty())
        return;
    m_index = m_steps.size() - 1;
    m_value = m_steps.last();
}

void Vtl15CmgZoom::toFirstStep()
{
    if (m_steps.isEmpty())
        return;
    m_index = 0;
    m_value = m_steps.first();
}

void Vtl15CmgZoom::setStepIndex(int index)
{
    if (index < 0 || index >= m_steps.size())
        return;
    m_index = index;
    m_value = m_steps.at(index);
}

void Vtl15CmgZoom::setValue(qint64 value)
{
    if (value <= 0)
        return;
    m_value = value;
    int nearest = -1;
    quint64 nearestDistance = 0;
    for (int i = 0; i < m_steps.size(); ++i) {
        const qint64 step = m_steps.at(i);
        // Unsigned distance: no overflow whatever the step values are.
        const quint64 distance =
            step > value ? quint64(step) - quint64(value) : quint64(value) - quint64(step);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (nearest >= 0)
        m_index = nearest;
}

} // namespace Vtl15
