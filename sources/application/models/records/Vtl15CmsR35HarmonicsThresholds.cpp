#include "Vtl15CmsR35HarmonicsThresholds.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35HarmonicsThresholds::Vtl15CmsR35HarmonicsThresholds()
    : m_values(kDefaultCount, 0.0f)
{
}

Vtl15CmsR35HarmonicsThresholds::Vtl15CmsR35HarmonicsThresholds(const QVector<float>& values)
    : m_values(values)
{
}

Vtl15CmsR35HarmonicsThresholds::~Vtl15CmsR35HarmonicsThresholds() = default;

bool operator==(const Vtl15CmsR35HarmonicsThresholds& a, const Vtl15CmsR35HarmonicsThresholds& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35HarmonicsThresholds& thresholds)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    for (float value : thresholds.values())
        debug << ' ' << value;
    return debug;
}

} // namespace Vtl15
