/*
 * Checks in turn for a settings controller, for loaded remote settings and for a usable estimate,
 * and gives up at the first that is lacking.
 */
#include "RecordingUse.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15Cps.h"
#include "Vtl15IcsUsage.h"

namespace Vtl15 {

bool remoteRecordingUse(int pointNumber, const Vtl15Cps*& settings, double& bytesPerSecond)
{
    const QString module = Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module();
    Vtl15IcsUsage* controller = Vtl15CcgMainModuleUtilities::settingsController(module);
    if (!controller)
        return false;
    const Vtl15Cps& remote = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    if (!remote.isLoaded())
        return false;
    const double usage = controller->estimateMemoryUsage(
        Vtl15CagPresenterSettings::SettingsSource_Remote, pointNumber);
    // Written as a negation so that a NaN is refused along with zero and negative values; callers
    // divide by the result.
    if (!(usage > 0.0))
        return false;
    // The outputs are set only on success, so after false the caller's variables are unchanged.
    settings = &remote;
    bytesPerSecond = usage;
    return true;
}

} // namespace Vtl15
