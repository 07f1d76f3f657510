#include "ZoomLadder.h"

#include <cmath>

namespace Zul {

void ZoomLadder::build(qint64 extent, double step, double maxFactor)
{
    m_extents.clear();
    m_index = 0;
    // A step below zero would shrink g and never reach the factor: such a ladder stays empty
    // rather than growing without end.
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(maxFactor))
        return;
    for (double g = 1.0; g < maxFactor; g *= 1.0 + step)
        m_extents.append(qint64(std::floor(double(extent) / g + 0.5)));
}

void ZoomLadder::stepIn()
{
    if (m_index < m_extents.size() - 1)
        ++m_index;
}

void ZoomLadder::stepOut()
{
    if (m_index > 0)
        --m_index;
}

qint64 ZoomLadder::current() const
{
    return m_index >= 0 && m_index < m_extents.size() ? m_extents.at(m_index) : 0;
}

} // namespace Zul
