#pragma once

namespace Vtl15 {

class Vtl15CagTaskAdmiral;

// Gives the admiral's transfer commander the program's firmware updater, so that every
// connection is followed by the firmware check. False when the admiral has no transfer
// commander of the program's kind. GUI thread, after the commanders are installed.
bool installFirmwareUpdater(Vtl15CagTaskAdmiral* admiral);
// Ends a firmware check that waits for the user's decision (the program ends).
void releaseFirmwareUpdater();

} // namespace Vtl15
