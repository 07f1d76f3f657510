#include "Vtl15CmsR35TemperatureThresholds.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35TemperatureThresholds::Vtl15CmsR35TemperatureThresholds(float first, float second)
    : m_first(first)
    , m_second(second)
{
}

Vtl15CmsR35TemperatureThresholds::~Vtl15CmsR35TemperatureThresholds() = default;

bool operator==(const Vtl15CmsR35TemperatureThresholds& a,
                const Vtl15CmsR35TemperatureThresholds& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_first, b.m_first)
        && Vtl15CegcR35Float::isEqual(a.m_second, b.m_second);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35TemperatureThresholds& record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << record.first() << '/' << record.second();
    return debug;
}

} // namespace Vtl15
