#include "Vtl15CmsR35VoltageThresholds.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35VoltageThresholds::Vtl15CmsR35VoltageThresholds(float threshold0, float threshold1,
                                                           float threshold2)
    : m_threshold0(threshold0)
    , m_threshold1(threshold1)
    , m_threshold2(threshold2)
{
}

Vtl15CmsR35VoltageThresholds::~Vtl15CmsR35VoltageThresholds() = default;

bool operator==(const Vtl15CmsR35VoltageThresholds& a, const Vtl15CmsR35VoltageThresholds& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_threshold0, b.m_threshold0)
        && Vtl15CegcR35Float::isEqual(a.m_threshold1, b.m_threshold1)
        && Vtl15CegcR35Float::isEqual(a.m_threshold2, b.m_threshold2);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35VoltageThresholds& record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << record.threshold0() << '/' << record.threshold1() << '/'
                    << record.threshold2();
    return debug;
}

} // namespace Vtl15
