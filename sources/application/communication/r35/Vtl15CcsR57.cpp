/*
 * Narrows the R35 session to one measurement point, with its own converter and no memory estimate.
 */
#include "Vtl15CcsR57.h"

#include "Vtl15CasR57.h"

#include <limits>

namespace Vtl15 {

Vtl15CcsR57::Vtl15CcsR57(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15CcsR35(moduleName, processor, parent)
{
}

Vtl15CcsR57::~Vtl15CcsR57() = default;

QList<Vtl15CmgMeasurementPointNumber> Vtl15CcsR57::measurementPoints() const
{
    return {Vtl15CmgMeasurementPointNumber(0)};
}

double Vtl15CcsR57::estimateMemoryUsage(int, int)
{
    // NaN is unequal even to itself and carries through arithmetic, so callers must test for it
    // with std::isnan and not by comparison.
    return std::numeric_limits<double>::quiet_NaN();
}

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsR57::createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                                     const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasR57>(moduleName(), documents, lookup);
}

} // namespace Vtl15
