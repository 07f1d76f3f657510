#include "Vtl15CmsR64WiFiConfiguration.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR64WiFiConfiguration::~Vtl15CmsR64WiFiConfiguration() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR64WiFiConfiguration& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR64WiFiConfiguration]";
    debug << "\n\tssid:" << record.ssid();
    debug << "\n\tkey:"
          << "****";
    debug << "\n\tkey refresh:" << (record.keyRefresh() ? "true" : "false");
    debug << "\n\tdhcp mode:" << (record.dhcpMode() ? "true" : "false");
    debug << "\n\tmodule IP:" << record.moduleIp().toString();
    debug << "\n\tnet mask:" << record.netMask().toString();
    debug << "\n\tgateway:" << record.gateway().toString();
    debug << "\n\tmodule socket:" << record.moduleSocket();
    debug << "\n\tmodule MAC:" << record.moduleMac().toHex('-');
    return debug;
}

} // namespace Vtl15
