#pragma once

namespace Vtl15 {

// The catalogue message that the connected analyzer needs a newer firmware for the program's
// full functionality ("Analyzer needs update").
constexpr int kAnalyzerNeedsUpdateMessage = 86;

// Shows that message; the live mode and the synchronizer call it when
// presentAnalyzerNeedsUpdate() holds.
void showAnalyzerNeedsUpdate();

} // namespace Vtl15
