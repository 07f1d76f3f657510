#include "Vtl15CmoFactory.h"

#include "Vtl15CmotBatch.h"
#include "Vtl15CmotGsmApnConfigRead.h"
#include "Vtl15CmotUnitDisconnect.h"

namespace Vtl15 {

std::unique_ptr<Vtl15ImotBatch> Vtl15CmoFactory::createBatch() const
{
    return std::make_unique<Vtl15CmotBatch>();
}

std::unique_ptr<Vtl15Imo> Vtl15CmoFactory::createUnitDisconnect(bool lost) const
{
    return std::make_unique<Vtl15CmotUnitDisconnect>(lost);
}

bool Vtl15CmoFactory::readUnitDisconnect(const Vtl15Imo& operation, bool* lost) const
{
    const auto* disconnect = dynamic_cast<const Vtl15CmotUnitDisconnect*>(&operation);
    if (!disconnect)
        return false;
    if (lost)
        *lost = disconnect->isLost();
    return true;
}

std::unique_ptr<Vtl15Imo> Vtl15CmoFactory::createGsmApnConfigRead() const
{
    return std::make_unique<Vtl15CmotGsmApnConfigRead>();
}

bool Vtl15CmoFactory::readGsmApnAddress(const Vtl15Imo& operation, QString* address,
                                        quint16* port) const
{
    const auto* read = dynamic_cast<const Vtl15CmotGsmApnConfigRead*>(&operation);
    if (!read)
        return false;
    if (address)
        *address = read->address().toString();
    if (port)
        *port = read->port();
    return true;
}

} // namespace Vtl15
