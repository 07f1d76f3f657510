/*
 * Finds the live presentation root and, through its status, the settings of the current
 * measurement point and the measures of its analyzer. The three functions build on one another and
 * keep nothing, so each call follows a change of point, settings or device.
 */
#include "LivePresentation.h"

#include "LiveGraphModel.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

namespace Vtl15 {

Vtl15Cpl& livePresentation()
{
    if (Vtl15CagPresenterLiveMode* presenter = Vtl15CagPresenterLiveMode::instance())
        return *presenter->liveMode();
    return LiveGraphModel::liveMode();
}

const Vtl15CpsGeneral& liveCurrentPointGeneral()
{
    // The point number comes from the live status, the settings from the remote source; both are
    // looked up at each call.
    const Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    return settings.measurementPoint(livePresentation().statusData().currentPoint()).general();
}

QSet<quint8> liveAnalyzerMeasures()
{
    // The model named in the settings wins, even when a unit is connected.
    if (const Vtl15IpsAnalyzerCapabilities* model = liveCurrentPointGeneral().analyzer())
        return model->supportedMeasures();
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (!unit.isValid())
        return {};
    const Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleByName(unit.medium().module());
    // Any missing link from module to description to features ends in an empty set.
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    const Vtl15ImgAnalyzerFeatures* specs = description ? description->analyzerSpecs() : nullptr;
    return specs ? specs->measureTypes() : QSet<quint8>();
}

} // namespace Vtl15
