#include "Vtl15CmsR35UnlockSimCard.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35UnlockSimCard::~Vtl15CmsR35UnlockSimCard() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35UnlockSimCard& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35UnlockSimCard]";
    debug << "\n\tpuk:" << record.puk() << "\n\tpin:" << record.pin();
    return debug;
}

} // namespace Vtl15
