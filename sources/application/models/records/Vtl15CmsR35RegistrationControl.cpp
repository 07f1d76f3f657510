#include "Vtl15CmsR35RegistrationControl.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35RegistrationControl::~Vtl15CmsR35RegistrationControl() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35RegistrationControl& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35RegistrationControl]"
                              << "\n\tpoint:" << record.point().index()
                              << "\n\taction:" << int(record.action());
    return debug;
}

} // namespace Vtl15
