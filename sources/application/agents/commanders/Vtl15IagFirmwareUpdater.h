#pragma once

#include "Vtl15Imd.h"
#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15IctStorage;

// The firmware check that the transfer commander runs after the first successful open of a
// link: it may offer an upgrade to the user, wait for the answer and perform an accepted upgrade.
// The firmware updater of the application implements it.
class Vtl15IagFirmwareUpdater
{
public:
    virtual ~Vtl15IagFirmwareUpdater() = default;

    // Status_Ok when the link stays usable (no upgrade, skipped, disabled, not supported);
    // Status_Terminated when the check ended the link (upgrade done or failed, offer rejected).
    virtual Status checkFirmware(Vtl15IctStorage& store, const Vtl15Imd& analyzer) = 0;
    // The user accepted an upgrade offered during the last check and it was carried out.
    virtual bool upgradeAcceptedInLastCheck() const = 0;
    // While set, a check offers no upgrade (it answers Status_Ok at once). Flows that connect to
    // an analyzer for a purpose of their own set it for that connection. Returns the previous
    // flag; any thread.
    virtual bool setSuppressed(bool suppressed) = 0;
};

} // namespace Vtl15
