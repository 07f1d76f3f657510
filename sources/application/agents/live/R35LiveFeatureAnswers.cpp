#include "R35LiveFeatureAnswers.h"

#include "FirmwareCapabilities.h"
#include "LinuxMeterModelNames.h"
#include "R35LiveFeatures.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgHQZR57ModuleId.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

namespace Vtl15 {
namespace R35LiveFeatureAnswers {

namespace {

const Vtl15ImgAnalyzerFeatures* specsOf(const Vtl15CmgAnalyzerUnit& unit)
{
    if (!unit.isValid())
        return nullptr;
    const Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleByName(unit.medium().module());
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    return description ? description->analyzerSpecs() : nullptr;
}

// The firmware the unit's descriptor names: its version text, else its firmware text.
QString firmwareOf(const Vtl15CmgAnalyzerUnit& unit)
{
    const QString version = unit.medium().firmwareVersion();
    return version.isNull() ? unit.medium().firmware() : version;
}

} // namespace

bool reducedQuadrantSet(const Vtl15CmgAnalyzerUnit& unit)
{
    const QString model = unit.medium().module();
    if (model != modelNameOqtR57() && model != Vtl15CmgHQZR57ModuleId::name())
        return false;
    const Vtl15ImgAnalyzerFeatures* specs = specsOf(unit);
    return specs && firmwareMeets(firmwareOf(unit), specs->minFirmwareExtendedLiveParameters());
}

bool extendedHarmonicSet(const Vtl15CmgAnalyzerUnit& unit)
{
    const Vtl15ImgAnalyzerFeatures* specs = specsOf(unit);
    return specs && specs->isLinuxMeter();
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
