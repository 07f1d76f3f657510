#include "Vtl15CmsR35InterharmonicsThresholds.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35InterharmonicsThresholds::Vtl15CmsR35InterharmonicsThresholds()
    : m_values(kDefaultCount, 0.0f)
{
}

Vtl15CmsR35InterharmonicsThresholds::Vtl15CmsR35InterharmonicsThresholds(
    const QVector<float>& values)
    : m_values(values)
{
}

Vtl15CmsR35InterharmonicsThresholds::~Vtl15CmsR35InterharmonicsThresholds() = default;

bool operator==(const Vtl15CmsR35InterharmonicsThresholds& a,
                const Vtl15CmsR35InterharmonicsThresholds& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35InterharmonicsThresholds& thresholds)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    for (float value : thresholds.values())
        debug << ' ' << value;
    return debug;
}

} // namespace Vtl15
