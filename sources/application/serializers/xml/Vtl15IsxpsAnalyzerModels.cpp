/*
 * Holds one program-wide pointer to a model catalogue and answers capability questions from the
 * minimum-firmware texts that a catalogue gives. The pointer is not owned: the catalogue must live
 * as long as readers may use what installed() returns.
 */
#include "Vtl15IsxpsAnalyzerModels.h"

#include "Vtl15CmgVersion.h"

#include <atomic>

namespace Vtl15 {

namespace {

// Built on the first call, so it is ready whichever of installed() and setInstalled() runs first.
std::atomic<const Vtl15IsxpsAnalyzerModels*>& registered()
{
    static std::atomic<const Vtl15IsxpsAnalyzerModels*> models{nullptr};
    return models;
}

} // namespace

const Vtl15IsxpsAnalyzerModels* Vtl15IsxpsAnalyzerModels::installed()
{
    return registered().load();
}

void Vtl15IsxpsAnalyzerModels::setInstalled(const Vtl15IsxpsAnalyzerModels* models)
{
    registered().store(models);
}

bool Vtl15IsxpsAnalyzerModels::isCapabilitySupported(const QString& minimumFirmware)
{
    bool ok = false;
    // Any difference counts, not just a lower version: "1.30" is supported, "9.99" is not.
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
