#pragma once

namespace Vtl15 {

// The user's answer to an offer of newer analyzer firmware: the catalogue's warning (message 58,
// the bare question, for the R57 models; message 57, which also says that the upgrade deletes
// the analyzer's saved data and restores its default recording settings, for all others). OK
// upgrades (decision 0), anything else skips the upgrade this time (decision 1). GUI thread.
int firmwareUpgradeDecision(int analyzerType);

// Answers every offer of the firmware updater with firmwareUpgradeDecision, in the GUI thread.
void connectFirmwareUpgradeOffer();

} // namespace Vtl15
