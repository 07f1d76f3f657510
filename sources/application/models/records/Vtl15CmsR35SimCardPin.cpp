#include "Vtl15CmsR35SimCardPin.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35SimCardPin::~Vtl15CmsR35SimCardPin() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35SimCardPin& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35SimCardPin]";
    debug << "\n\tpin:"
          << "****";
    return debug;
}

} // namespace Vtl15
