#include "Vtl15CmsR35Pin.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35Pin::~Vtl15CmsR35Pin() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35Pin& record)
{
    Q_UNUSED(record)
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35Pin]"
                              << "\n\tcode:"
                              << "****";
    return debug;
}

} // namespace Vtl15
