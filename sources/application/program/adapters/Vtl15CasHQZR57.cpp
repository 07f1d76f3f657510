#include "Vtl15CasHQZR57.h"

#include "Vtl15CasHQZR57MeasurementPoint.h"

namespace Vtl15 {

Vtl15CasHQZR57::Vtl15CasHQZR57(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                               const Vtl15IasAnalyzerLookup* lookup)
    : Vtl15CasR57(modelName, documents, lookup,
                  std::make_unique<Vtl15CasHQZR57MeasurementPoint>(modelName, lookup))
{
}

} // namespace Vtl15
