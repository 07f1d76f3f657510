#include "Vtl15CmoiPointSize.h"

#include "OperationEquality.h"

namespace Vtl15 {

bool Vtl15CmoiPointSize::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmoiPointSize>(*this, other);
}

bool Vtl15CmoiPointSize::equals(const Vtl15CmoiPointSize& other) const
{
    return type() == other.type();
}

QSet<Status> Vtl15CmoiPointSize::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_Dequeued};
    return kTolerated;
}

} // namespace Vtl15
