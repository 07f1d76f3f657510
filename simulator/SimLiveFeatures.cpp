#include "SimLiveFeatures.h"

#include "LiveFeatureSets.h"
#include "ModelModules.h"
#include "R35LiveFeatures.h"

#include <atomic>

namespace Vtl {
namespace {

// The installed answers, taken once before the links start.
std::atomic<bool> g_reducedQuadrantSet{false};
std::atomic<bool> g_extendedHarmonicSet{false};

} // namespace

bool playsReducedQuadrantSet(const SimR35Identity& identity)
{
    return Vtl15::LiveFeatureSets::reducedQuadrantSet(identity.model, identity.firmware());
}

bool playsExtendedHarmonicSet(const SimR35Identity& identity)
{
    return Vtl15::LiveFeatureSets::extendedHarmonicSet(identity.model);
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
