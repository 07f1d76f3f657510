#include "LivePresentation.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsMeasurementPoint.h"

#include "LiveGraphModel.h"
#include "Vtl15CagPresenterLiveMode.h"

namespace Vtl15 {

Vtl15Cpl& livePresentation()
{
    if (Vtl15CagPresenterLiveMode* presenter = Vtl15CagPresenterLiveMode::instance())
        return *presenter->liveMode();
    return LiveGraphModel::liveMode();
}

const Vtl15CpsGeneral& liveCurrentPointGeneral()
{
    const Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    return settings.measurementPoint(livePresentation().statusData().currentPoint()).general();
}

} // namespace Vtl15
