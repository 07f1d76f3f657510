#include "Vtl15CmsR35EnergyThresholds.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35EnergyThresholds::Vtl15CmsR35EnergyThresholds(float first, float second)
    : m_first(first)
    , m_second(second)
{
}

Vtl15CmsR35EnergyThresholds::~Vtl15CmsR35EnergyThresholds() = default;

bool operator==(const Vtl15CmsR35EnergyThresholds& a, const Vtl15CmsR35EnergyThresholds& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_first, b.m_first)
        && Vtl15CegcR35Float::isEqual(a.m_second, b.m_second);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35EnergyThresholds& record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << record.first() << '/' << record.second();
    return debug;
}

} // namespace Vtl15
