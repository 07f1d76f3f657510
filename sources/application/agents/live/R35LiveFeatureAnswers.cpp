/*
 * Answers two yes-or-no questions about an analyzer from its firmware layout and its model, and
 * registers them as callbacks with the live payload code.
 */
#include "R35LiveFeatureAnswers.h"

#include "FirmwareCapabilities.h"
#include "LiveFeatureSets.h"
#include "R35LiveFeatures.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"

namespace Vtl15 {
namespace R35LiveFeatureAnswers {

bool reducedQuadrantSet(const Vtl15CmgAnalyzerUnit& unit)
{
    return unitR57UsesLiveDataLayout(unit);
}

bool extendedHarmonicSet(const Vtl15CmgAnalyzerUnit& unit)
{
    return unit.isValid() && LiveFeatureSets::extendedHarmonicSet(unit.medium().module());
}

void install()
{
    R35LiveFeatures::setReducedQuadrantSetProvider([] { return presentR57UsesLiveDataLayout(); });
    // The present unit is looked up at each call, not captured here, so the answer follows a
    // change of analyzer.
    R35LiveFeatures::setExtendedHarmonicSetProvider(
        [] { return extendedHarmonicSet(Vtl15CagUnitsTransfer::instance()->presentUnit()); });
}

} // namespace R35LiveFeatureAnswers
} // namespace Vtl15
