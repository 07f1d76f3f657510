#include "Vtl15CmsR35GsmConfiguration.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35GsmConfiguration::~Vtl15CmsR35GsmConfiguration() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35GsmConfiguration& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35GsmConfiguration]";
    debug << "\n\taddress:" << record.address().toString();
    debug << "\n\tapn:" << record.apn();
    debug << "\n\tusername:" << record.username();
    return debug;
}

} // namespace Vtl15
