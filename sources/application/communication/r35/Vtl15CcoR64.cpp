#include "Vtl15CcoR64.h"

#include "Vtl15CeoR64.h"
#include "Vtl15IetR35Processor.h"

namespace Vtl15 {

Vtl15CcoR64::~Vtl15CcoR64() = default;

const QSet<Vtl15Imo::Operation>& Vtl15CcoR64::wiFiOperations()
{
    static const QSet<Vtl15Imo::Operation> operations = {Vtl15Imo::Operation_WiFiConfigRead,
                                                         Vtl15Imo::Operation_WiFiConfigWrite};
    return operations;
}

QSet<Vtl15Imo::Operation> Vtl15CcoR64::supportedOperations() const
{
    return Vtl15CcoR35::supportedOperations() | wiFiOperations();
}

Status Vtl15CcoR64::process(Vtl15Imo& operation)
{
    switch (operation.type()) {
    case Vtl15Imo::Operation_WiFiConfigRead: return processWiFiConfigRead(operation);
    case Vtl15Imo::Operation_WiFiConfigWrite: return processWiFiConfigWrite(operation);
    default: return Vtl15CcoR35::process(operation);
    }
}

Status Vtl15CcoR64::processWiFiConfigRead(Vtl15Imo& operation)
{
    return Vtl15CeoR64().readWiFiConfiguration(*processor(), operation);
}

Status Vtl15CcoR64::processWiFiConfigWrite(Vtl15Imo& operation)
{
    return Vtl15CeoR64().writeWiFiConfiguration(*processor(), operation);
}

} // namespace Vtl15
