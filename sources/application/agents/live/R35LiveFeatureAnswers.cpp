#include "R35LiveFeatureAnswers.h"

#include "LiveFeatureSets.h"
#include "R35LiveFeatures.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"

namespace Vtl15 {
namespace R35LiveFeatureAnswers {

namespace {

// The firmware the unit's descriptor names: its version text, else its firmware text.
QString firmwareOf(const Vtl15CmgAnalyzerUnit& unit)
{
    const QString version = unit.medium().firmwareVersion();
    return version.isNull() ? unit.medium().firmware() : version;
}

} // namespace

bool reducedQuadrantSet(const Vtl15CmgAnalyzerUnit& unit)
{
    return unit.isValid()
        && LiveFeatureSets::reducedQuadrantSet(unit.medium().module(), firmwareOf(unit));
}

bool extendedHarmonicSet(const Vtl15CmgAnalyzerUnit& unit)
{
    return unit.isValid() && LiveFeatureSets::extendedHarmonicSet(unit.medium().module());
}

void install()
{
    R35LiveFeatures::setReducedQuadrantSetProvider(
        [] { return reducedQuadrantSet(Vtl15CagUnitsTransfer::instance()->presentUnit()); });
    R35LiveFeatures::setExtendedHarmonicSetProvider(
        [] { return extendedHarmonicSet(Vtl15CagUnitsTransfer::instance()->presentUnit()); });
}

} // namespace R35LiveFeatureAnswers
} // namespace Vtl15
