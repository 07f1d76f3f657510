#pragma once

namespace Vtl15 {

// Registers the live views' pictures (the phasor table's load characters, the probes-setup
// button, the energy-cost calculator switch); this static library does not do so by itself.
// Safe to call more than once. GUI thread.
void registerLivePictures();

} // namespace Vtl15
