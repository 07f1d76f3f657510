#pragma once

namespace Vtl15 {

// Shows the catalogue message that the connected analyzer needs a newer firmware for the
// program's full functionality ("Analyzer needs update"); the live mode and the synchronizer
// call it when presentAnalyzerNeedsUpdate() holds.
void showAnalyzerNeedsUpdate();

} // namespace Vtl15
