#include "Vtl15CmsR35CurrentZeroing.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35CurrentZeroing::Vtl15CmsR35CurrentZeroing(bool enabled, float threshold)
    : m_enabled(enabled)
    , m_threshold(threshold)
{
}

Vtl15CmsR35CurrentZeroing::~Vtl15CmsR35CurrentZeroing() = default;

bool operator==(const Vtl15CmsR35CurrentZeroing& a, const Vtl15CmsR35CurrentZeroing& b)
{
    return a.m_enabled == b.m_enabled && Vtl15CegcR35Float::isEqual(a.m_threshold, b.m_threshold);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35CurrentZeroing& zeroing)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "[Vtl15::Vtl15CmsR35CurrentZeroing]"
                    << "\n\tenabled:  " << (zeroing.enabled() ? "true" : "false")
                    << "\n\tthreshold:" << zeroing.threshold();
    return debug;
}

} // namespace Vtl15
