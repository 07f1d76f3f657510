/*
 * Builds the R43 adapter by handing the R57 base an R43 point converter, which the base then owns
 * and uses in its point loops.
 */
#include "Vtl15CasR43.h"

#include "Vtl15CasR43MeasurementPoint.h"

namespace Vtl15 {

Vtl15CasR43::Vtl15CasR43(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                         const Vtl15IasAnalyzerLookup* lookup)
    : Vtl15CasR57(modelName, documents, lookup,
                  std::make_unique<Vtl15CasR43MeasurementPoint>(modelName, lookup))
{
}

} // namespace Vtl15
