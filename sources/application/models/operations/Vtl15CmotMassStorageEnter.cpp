#include "Vtl15CmotMassStorageEnter.h"

namespace Vtl15 {

QSet<Status> Vtl15CmotMassStorageEnter::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_TemporaryUnavailable};
    return kTolerated;
}

} // namespace Vtl15
