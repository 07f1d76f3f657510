#include "FirmwareUpdaterInstallation.h"

#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"

namespace Vtl15 {

bool installFirmwareUpdater(Vtl15CagTaskAdmiral* admiral)
{
    auto* transfer = admiral
        ? qobject_cast<Vtl15CagTaskCommanderTransfer*>(admiral->transferCommander())
        : nullptr;
    if (!transfer)
        return false;
    transfer->setFirmwareUpdater(Vtl15CagFirmwareUpdater::instance());
    return true;
}

void releaseFirmwareUpdater()
{
    Vtl15CagFirmwareUpdater::instance()->abortWait();
}

} // namespace Vtl15
