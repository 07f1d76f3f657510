#include "Vtl15CmsR35Transducer.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35Transducer::Vtl15CmsR35Transducer(float primary, float secondary)
    : m_primary(primary)
    , m_secondary(secondary)
{
}

Vtl15CmsR35Transducer::~Vtl15CmsR35Transducer() = default;

bool operator==(const Vtl15CmsR35Transducer& a, const Vtl15CmsR35Transducer& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_primary, b.m_primary)
        && Vtl15CegcR35Float::isEqual(a.m_secondary, b.m_secondary);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35Transducer& record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << record.primary() << '/' << record.secondary();
    return debug;
}

} // namespace Vtl15
