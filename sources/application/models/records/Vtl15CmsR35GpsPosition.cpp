#include "Vtl15CmsR35GpsPosition.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35GpsPosition::~Vtl15CmsR35GpsPosition() = default;

bool operator==(const Vtl15CmsR35GpsPosition& a, const Vtl15CmsR35GpsPosition& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_latitude, b.m_latitude)
        && Vtl15CegcR35Float::isEqual(a.m_longitude, b.m_longitude);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35GpsPosition& record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "latitude:" << record.latitude() << " longitude:" << record.longitude();
    return debug;
}

} // namespace Vtl15
