#include "SimLiveFeatures.h"

#include "ModelModules.h"
#include "R35LiveFeatures.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <atomic>

namespace Vtl {
namespace {

// The installed answers, taken once before the links start.
std::atomic<bool> g_reducedQuadrantSet{false};
std::atomic<bool> g_extendedHarmonicSet{false};

bool isR57Line(const QString& model)
{
    return model == QLatin1String("OQT-R57") || model == QLatin1String("HQZ-R57");
}

} // namespace

bool playsReducedQuadrantSet(const SimR35Identity& identity)
{
    if (!isR57Line(identity.model))
        return false;
    const Vtl15::Vtl15ImgAnalyzerFeatures* specs =
        Vtl15::Vtl15CcgMainModuleUtilities::analyzerSpecs(identity.model);
    return specs
        && Vtl15::Vtl15CmgVersion::isTextAtLeast(identity.firmware(),
                                                 specs->minFirmwareExtendedLiveParameters());
}

bool playsExtendedHarmonicSet(const SimR35Identity& identity)
{
    const Vtl15::Vtl15ImgAnalyzerFeatures* specs =
        Vtl15::Vtl15CcgMainModuleUtilities::analyzerSpecs(identity.model);
    return specs && specs->isLinuxMeter();
}

void installPlayedLiveFeatures(const SimR35Identity& identity)
{
    // The answers come from the models' feature tables.
    Vtl15::installProgramModels(true);
    g_reducedQuadrantSet.store(playsReducedQuadrantSet(identity));
    g_extendedHarmonicSet.store(playsExtendedHarmonicSet(identity));
    Vtl15::R35LiveFeatures::setReducedQuadrantSetProvider(
        [] { return g_reducedQuadrantSet.load(); });
    Vtl15::R35LiveFeatures::setExtendedHarmonicSetProvider(
        [] { return g_extendedHarmonicSet.load(); });
}

} // namespace Vtl
