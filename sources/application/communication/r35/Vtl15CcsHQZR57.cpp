#include "Vtl15CcsHQZR57.h"

#include "Vtl15CasHQZR57.h"

#include <limits>

namespace Vtl15 {

Vtl15CcsHQZR57::Vtl15CcsHQZR57(const QString& moduleName, Vtl15IetR35Processor* processor,
                               QObject* parent)
    : Vtl15CcsR35(moduleName, processor, parent)
{
}

Vtl15CcsHQZR57::~Vtl15CcsHQZR57() = default;

QList<Vtl15CmgMeasurementPointNumber> Vtl15CcsHQZR57::measurementPoints() const
{
    return {Vtl15CmgMeasurementPointNumber(0)};
}

double Vtl15CcsHQZR57::estimateMemoryUsage(int, int)
{
    return std::numeric_limits<double>::quiet_NaN();
}

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsHQZR57::createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                                        const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasHQZR57>(moduleName(), documents, lookup);
}

} // namespace Vtl15
