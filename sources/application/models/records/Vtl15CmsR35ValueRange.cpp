#include "Vtl15CmsR35ValueRange.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35ValueRange::Vtl15CmsR35ValueRange(float minimum, float maximum)
    : m_minimum(minimum)
    , m_maximum(maximum)
{
}

Vtl15CmsR35ValueRange::~Vtl15CmsR35ValueRange() = default;

bool operator==(const Vtl15CmsR35ValueRange& a, const Vtl15CmsR35ValueRange& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_minimum, b.m_minimum)
        && Vtl15CegcR35Float::isEqual(a.m_maximum, b.m_maximum);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35ValueRange& record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << record.minimum() << '/' << record.maximum();
    return debug;
}

} // namespace Vtl15
