/*
 * Answers from a model's name and firmware which live parameters apply, looking up the feature
 * table afresh on each call and keeping no state. The reduced set needs both the line test and the
 * firmware test to hold.
 */
#include "LiveFeatureSets.h"

#include "LinuxMeterModelNames.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgHQZR57ModuleId.h"
#include "Vtl15ImgAnalyzerFeatures.h"

namespace Vtl15 {
namespace LiveFeatureSets {

bool isR57Line(const QString& model)
{
    return model == modelNameOqtR57() || model == Vtl15CmgHQZR57ModuleId::name();
}

bool hasLiveDataLayoutFirmware(const QString& model, const QString& firmware)
{
    const Vtl15ImgAnalyzerFeatures* specs = Vtl15CcgMainModuleUtilities::analyzerSpecs(model);
    // The null test must come first: a model without a feature table answers false instead of
    // being dereferenced.
    return specs
        && Vtl15ImgAnalyzerFeatures::isFirmwareReached(firmware,
                                                       specs->minFirmwareExtendedLiveParameters());
}

bool reducedQuadrantSet(const QString& model, const QString& firmware)
{
    return isR57Line(model) && hasLiveDataLayoutFirmware(model, firmware);
}

bool extendedHarmonicSet(const QString& model)
{
    const Vtl15ImgAnalyzerFeatures* specs = Vtl15CcgMainModuleUtilities::analyzerSpecs(model);
    return specs && specs->isLinuxMeter();
}

} // namespace LiveFeatureSets
} // namespace Vtl15
