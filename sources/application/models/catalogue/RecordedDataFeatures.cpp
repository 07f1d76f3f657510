/*
 * Answers questions about recorded data by turning the analyzer stored in a general section into a
 * module name and then into that model's features. The order range builds on the effective
 * harmonics count, which in turn rests on the R18 check and the firmware check. No result is kept
 * between calls, so an answer follows the section as it stands.
 */
#include "RecordedDataFeatures.h"

#include "Vtl15CmgAnalyzerFeatures.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"

#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmgR18pModuleId.h"
#include "Vtl15CpsGeneral.h"

namespace Vtl15 {

namespace {

constexpr int kFiftyHarmonics = 50;
constexpr int kFortyHarmonics = 40;

// Null when the catalogue has no description under that name; both callers test for it before use.
const Vtl15ImgAnalyzerFeatures* featuresOf(const Vtl15CpsGeneral& general)
{
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CmgModelDescription* description =
        catalogue.description(catalogue.moduleName(general.analyzer()));
    return description ? description->analyzerSpecs() : nullptr;
}

} // namespace

bool isR18Settings(const Vtl15CpsGeneral& general)
{
    // The R18's simulator names itself, and keeps the R18's rules.
    const QString model = Vtl15CmgModelCatalogue::instance().moduleName(general.analyzer());
    return model == Vtl15CmgR18ModuleId::name() || model == Vtl15CmgR18pModuleId::name();
}

bool supportsFiftyHarmonics(const Vtl15CpsGeneral& general)
{
    const Vtl15ImgAnalyzerFeatures* features = featuresOf(general);
    return features
        && Vtl15ImgAnalyzerFeatures::isFirmwareReached(general.firmwareVersion(),
                                                       features->minFirmwareFiftyHarmonics());
}

int effectiveHarmonicsCount(const Vtl15CpsGeneral& general)
{
    const int stored = general.harmonicsOrder();
    if (!isR18Settings(general))
        return stored;
    // For an R18, a stored 50 with firmware below the minimum becomes 40, and so does any other
    // stored value, such as 25.
    return stored == kFiftyHarmonics && supportsFiftyHarmonics(general) ? kFiftyHarmonics
                                                                        : kFortyHarmonics;
}

QPair<int, int> orderRangeForMeasureType(const Vtl15CpsGeneral& general, int measureType)
{
    const Vtl15ImgAnalyzerFeatures* features = featuresOf(general);
    if (features == nullptr)
        return qMakePair(0, 0);
    // An R18 section that stores 50 without the firmware for it gets the range for 40 here.
    if (measureType >= 15 && measureType <= 19)
        return features->harmonicsOrderRange(effectiveHarmonicsCount(general));
    if (measureType == 29 || measureType == 30)
        return features->interharmonicsOrderRange();
    return qMakePair(0, 0);
}

} // namespace Vtl15
