#include "LiveFeatureSets.h"

#include "LinuxMeterModelNames.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgHQZR57ModuleId.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15ImgAnalyzerFeatures.h"

namespace Vtl15 {
namespace LiveFeatureSets {

namespace {

// The feature tables' mark of a firmware no analyzer reaches.
const QString kNeverFirmware = QStringLiteral("9.99");

} // namespace

bool reducedQuadrantSet(const QString& model, const QString& firmware)
{
    if (model != modelNameOqtR57() && model != Vtl15CmgHQZR57ModuleId::name())
        return false;
    const Vtl15ImgAnalyzerFeatures* specs = Vtl15CcgMainModuleUtilities::analyzerSpecs(model);
    if (!specs)
        return false;
    const QString required = specs->minFirmwareExtendedLiveParameters();
    if (required == kNeverFirmware)
        return false;
    bool ok = false;
    const int order = Vtl15CmgVersion::compareTexts(firmware, required, &ok);
    return ok && order >= 0;
}

bool extendedHarmonicSet(const QString& model)
{
    const Vtl15ImgAnalyzerFeatures* specs = Vtl15CcgMainModuleUtilities::analyzerSpecs(model);
    return specs && specs->isLinuxMeter();
}

} // namespace LiveFeatureSets
} // namespace Vtl15
