#include "Vtl15CmsR35GpsConfiguration.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35GpsConfiguration::~Vtl15CmsR35GpsConfiguration() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35GpsConfiguration& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35GpsConfiguration]"
                              << "\n\ttrigger:" << record.trigger()
                              << "\n\tsync.coeff:" << record.synchronisationFactor();
    return debug;
}

} // namespace Vtl15
