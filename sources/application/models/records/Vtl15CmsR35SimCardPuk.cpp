#include "Vtl15CmsR35SimCardPuk.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35SimCardPuk::~Vtl15CmsR35SimCardPuk() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35SimCardPuk& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35SimCardPuk]";
    debug << "\n\tpuk:"
          << "****";
    return debug;
}

} // namespace Vtl15
