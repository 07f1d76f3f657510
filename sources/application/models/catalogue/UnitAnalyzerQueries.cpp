/*
 * Finds a model's features either by module name, through the main module utilities, or by
 * analyzer type, by walking the module factory. The Linux-meter queries reduce the result to a
 * flag, and the present-unit queries start from the unit that Vtl15CagUnitsTransfer holds at the
 * time of the call. A model that is not found gives null features, which the yes-or-no queries
 * turn into false.
 */
#include "UnitAnalyzerQueries.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

namespace Vtl15 {

namespace {

bool isLinuxMeter(const Vtl15ImgAnalyzerFeatures* features)
{
    return features && features->isLinuxMeter();
}

} // namespace

const Vtl15ImgAnalyzerFeatures* unitAnalyzerSpecs(const QString& moduleName)
{
    return Vtl15CcgMainModuleUtilities::analyzerSpecs(moduleName);
}

const Vtl15ImgAnalyzerFeatures* unitAnalyzerSpecs(AnalyzerType type)
{
    // Modules without a description are passed over. Where models share a type, only the overload
    // by name can tell them apart.
    for (const Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        const Vtl15ImgModuleDescription* description = module->moduleDescription();
        if (description && description->analyzerType() == type)
            return description->analyzerSpecs();
    }
    return nullptr;
}

AnalyzerType unitAnalyzerType(const QString& moduleName)
{
    return static_cast<AnalyzerType>(Vtl15CcgMainModuleUtilities::analyzerType(moduleName));
}

bool unitAnalyzerSpecsQuery(const QString& moduleName)
{
    return isLinuxMeter(unitAnalyzerSpecs(moduleName));
}

bool unitAnalyzerSpecsQuery(AnalyzerType type)
{
    return isLinuxMeter(unitAnalyzerSpecs(type));
}

bool presentUnitAnalyzerSpecsQuery()
{
    return unitAnalyzerSpecsQuery(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module());
}

namespace {

// The present unit's model features and its firmware text; null without a unit, its code or a
// model the catalogue knows.
const Vtl15ImgAnalyzerFeatures* presentUnitSpecs(QString& firmware)
{
    // One local unit serves the checks, the firmware text and the module name, so they all
    // describe the same unit. When the checks fail, firmware is left untouched.
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (!unit.medium().isValid() || unit.code().toString().isEmpty())
        return nullptr;
    const QString version = unit.medium().firmwareVersion();
    // Only a null version falls back to firmware(); an empty version that is not null is kept.
    firmware = version.isNull() ? unit.medium().firmware() : version;
    return unitAnalyzerSpecs(unit.medium().module());
}

} // namespace

bool presentUnitFirmwareReaches(int feature)
{
    QString firmware;
    const Vtl15ImgAnalyzerFeatures* specs = presentUnitSpecs(firmware);
    // The null test comes first, so minimumFirmware is not called without features.
    return specs != nullptr
        && Vtl15ImgAnalyzerFeatures::isFirmwareReached(
               firmware, specs->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware(feature)));
}

bool presentUnitHasHarmonicAnglesFirmware()
{
    QString firmware;
    const Vtl15ImgAnalyzerFeatures* specs = presentUnitSpecs(firmware);
    if (specs == nullptr)
        return false;
    const QString minimum =
        specs->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware_ExtendedLiveHarmonics);
    bool compared = false;
    const int order = Vtl15CmgVersion::compareTexts(firmware, minimum, &compared);
    // The order counts only if the comparison took place; equal versions give 0 and pass.
    if (compared)
        return order >= 0;
    // A minimum that is no version number at all (the R26 family's "FW9.99") bars no firmware.
    bool minimumIsVersion = false;
    // Comparing the minimum with itself shows whether that text alone can be read as a version. If
    // it can, the firmware text was the unreadable one, and the answer is false.
    Vtl15CmgVersion::compareTexts(minimum, minimum, &minimumIsVersion);
    return !minimumIsVersion;
}

} // namespace Vtl15
