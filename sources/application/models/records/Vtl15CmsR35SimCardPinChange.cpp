#include "Vtl15CmsR35SimCardPinChange.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35SimCardPinChange::~Vtl15CmsR35SimCardPinChange() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35SimCardPinChange& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35SimCardPinChange]";
    debug << "\n\tpin old:"
          << "****";
    debug << "\n\tpin new:"
          << "****";
    return debug;
}

} // namespace Vtl15
