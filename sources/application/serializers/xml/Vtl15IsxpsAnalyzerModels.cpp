#include "Vtl15IsxpsAnalyzerModels.h"

#include "Vtl15CmgVersion.h"

namespace Vtl15 {

bool Vtl15IsxpsAnalyzerModels::isCapabilitySupported(const QString& minimumFirmware)
{
    bool ok = false;
    const int order =
        Vtl15CmgVersion::compareTexts(minimumFirmware, QString::fromLatin1(kNeverFirmware), &ok);
    return ok && order != 0;
}

bool Vtl15IsxpsAnalyzerModels::hasQuadrantMeasures(const Vtl15IsxpsAnalyzerModels* models,
                                                   const Vtl15IpsAnalyzerCapabilities* model)
{
    return models != nullptr && model != nullptr
        && isCapabilitySupported(models->quadrantMeasuresMinimumFirmware(model));
}

bool Vtl15IsxpsAnalyzerModels::hasPowerDirectionMeasures(const Vtl15IsxpsAnalyzerModels* models,
                                                         const Vtl15IpsAnalyzerCapabilities* model)
{
    return models != nullptr && model != nullptr
        && isCapabilitySupported(models->powerDirectionMinimumFirmware(model));
}

} // namespace Vtl15
