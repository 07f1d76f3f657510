#include "Vtl15CmoiLogRecover.h"

#include "OperationEquality.h"

namespace Vtl15 {

bool Vtl15CmoiLogRecover::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmoiLogRecover>(*this, other);
}

bool Vtl15CmoiLogRecover::equals(const Vtl15CmoiLogRecover& other) const
{
    return type() == other.type();
}

QSet<Status> Vtl15CmoiLogRecover::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_NotFound, Status_NoResources, Status_ReadError};
    return kTolerated;
}

} // namespace Vtl15
