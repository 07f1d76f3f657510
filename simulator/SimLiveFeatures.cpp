#include "SimLiveFeatures.h"

#include "R35LiveFeatures.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15ImgAnalyzerFeatures.h"

namespace Vtl {
namespace {

// The identity the installed answers describe; written once before the links start.
SimR35Identity g_played;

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
    g_played = identity;
    Vtl15::R35LiveFeatures::setReducedQuadrantSetProvider(
        [] { return playsReducedQuadrantSet(g_played); });
    Vtl15::R35LiveFeatures::setExtendedHarmonicSetProvider(
        [] { return playsExtendedHarmonicSet(g_played); });
}

} // namespace Vtl
