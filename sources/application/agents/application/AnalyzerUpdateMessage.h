#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;

// The firmware an analyzer needs for the program's full functionality: the highest firmware
// minimum its model offers (a feature it never offers left aside), from which on the program
// refuses the analyzer nothing as needing an update. Empty for an unit without a model or whose
// model names no minimum.
QString neededFirmware(const Vtl15CmgAnalyzerUnit& unit);
// The line of the "Analyzer needs update" message that names that firmware
// ("Firmware 1.56 or later is needed."); empty when there is none to name.
QString neededFirmwareLine(const Vtl15CmgAnalyzerUnit& unit);

// Shows the catalogue message that the connected analyzer needs a newer firmware for the
// program's full functionality ("Analyzer needs update"), with the line naming the firmware
// needed; the recording-settings services show it for the synchronizer. The dialog's answer.
int showAnalyzerNeedsUpdate();

} // namespace Vtl15
