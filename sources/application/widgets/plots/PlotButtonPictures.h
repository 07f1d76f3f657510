#pragma once

namespace Vtl15 {

// Registers the pictures of the composite plots' buttons (the minimap switch, the phasor plot's
// rotate buttons); this static library does not do so by itself. Safe to call more than once.
// GUI thread.
void registerPlotButtonPictures();

} // namespace Vtl15
