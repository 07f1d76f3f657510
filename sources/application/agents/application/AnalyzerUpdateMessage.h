#pragma once

namespace Vtl15 {

// Shows the catalogue message that the connected analyzer needs a newer firmware for the
// program's full functionality ("Analyzer needs update"), with the line naming the firmware
// needed (AnalyzerUnitChecks::neededFirmwareLine); the recording-settings services show it for
// the synchronizer. The dialog's answer.
int showAnalyzerNeedsUpdate();

} // namespace Vtl15
