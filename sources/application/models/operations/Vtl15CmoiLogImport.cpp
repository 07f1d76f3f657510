#include "Vtl15CmoiLogImport.h"

#include "OperationEquality.h"

namespace Vtl15 {

bool Vtl15CmoiLogImport::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmoiLogImport>(*this, other);
}

bool Vtl15CmoiLogImport::equals(const Vtl15CmoiLogImport& other) const
{
    return type() == other.type();
}

QSet<Status> Vtl15CmoiLogImport::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_NotFound, Status_Analysis_DataError};
    return kTolerated;
}

} // namespace Vtl15
