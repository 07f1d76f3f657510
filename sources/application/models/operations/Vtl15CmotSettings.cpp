#include "Vtl15CmotSettings.h"

#include "OperationEquality.h"

namespace Vtl15 {

bool Vtl15CmotSettings::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmotSettings>(*this, other);
}

QSet<Status> Vtl15CmotSettings::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_Analyzer_TimeChangeForbidden,
                                         Status_Analyzer_NormFileError};
    return kTolerated;
}

} // namespace Vtl15
