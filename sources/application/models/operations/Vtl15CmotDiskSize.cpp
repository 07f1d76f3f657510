#include "Vtl15CmotDiskSize.h"

namespace Vtl15 {

Vtl15CmotDiskSize::Vtl15CmotDiskSize(bool removable)
    : m_removable(removable)
{
}

bool Vtl15CmotDiskSize::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotDiskSize>(*this, other);
}

bool Vtl15CmotDiskSize::equals(const Vtl15CmotDiskSize& other) const
{
    return type() == other.type() && m_blockSize == other.m_blockSize
        && m_blockCount == other.m_blockCount && m_pointUsages == other.m_pointUsages
        && m_removable == other.m_removable;
}

const Vtl15CmgPointUsage&
Vtl15CmotDiskSize::pointUsage(const Vtl15CmgMeasurementPointNumber& point) const
{
    static const Vtl15CmgPointUsage kNoUsage;
    const auto found = m_pointUsages.constFind(point);
    return found != m_pointUsages.constEnd() ? found.value() : kNoUsage;
}

void Vtl15CmotDiskSize::reset()
{
    m_blockSize = 0;
    m_blockCount = 0;
    m_pointUsages.clear();
}

} // namespace Vtl15
