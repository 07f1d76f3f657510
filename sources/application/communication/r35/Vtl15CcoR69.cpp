#include "Vtl15CcoR69.h"

#include "Vtl15CcoR64.h"
#include "Vtl15CeoR64.h"
#include "Vtl15IetR35Processor.h"

namespace Vtl15 {

Vtl15CcoR69::~Vtl15CcoR69() = default;

QSet<Vtl15Imo::Operation> Vtl15CcoR69::supportedOperations() const
{
    return Vtl15CcoR35::supportedOperations() | Vtl15CcoR64::wiFiOperations();
}

Status Vtl15CcoR69::process(Vtl15Imo& operation)
{
    switch (operation.type()) {
    case Vtl15Imo::Operation_WiFiConfigRead: return processWiFiConfigRead(operation);
    case Vtl15Imo::Operation_WiFiConfigWrite: return processWiFiConfigWrite(operation);
    default: return Vtl15CcoR35::process(operation);
    }
}

Status Vtl15CcoR69::processWiFiConfigRead(Vtl15Imo& operation)
{
    return Vtl15CeoR64().readWiFiConfiguration(*processor(), operation);
}

Status Vtl15CcoR69::processWiFiConfigWrite(Vtl15Imo& operation)
{
    return Vtl15CeoR64().writeWiFiConfiguration(*processor(), operation);
}

} // namespace Vtl15
