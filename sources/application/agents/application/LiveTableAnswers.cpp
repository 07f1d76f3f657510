/*
 * Answers the live tables' questions from the presenters at each call and caches nothing, so a
 * change of settings or measurement point shows at the next question.
 */
#include "LiveTableAnswers.h"

#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

bool LiveTableAnswers::isPrecisionMode() const
{
    return Vtl15CagPresenterAppState::instance()->applicationState()->isPrecisionMode();
}

// Two sources meet here: the live status names the point, and the remote settings, those of the
// analyzer, say whether that point calculates its N current.
bool LiveTableAnswers::isNCurrentCalculated() const
{
    const Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    const Vtl15CmgMeasurementPointNumber& point =
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().currentPoint();
    return settings.measurementPoint(point).general().isNCurrentCalculationEnabled();
}

bool LiveTableAnswers::isHarmonicPhaseAngleSupported() const
{
    return true;
}

// The static object lasts until process exit, so the registered address stays valid.
void LiveTableAnswers::install()
{
    static const LiveTableAnswers answers;
    LiveTableEnvironment::install(&answers);
}

} // namespace Vtl15
