#pragma once

namespace Vtl15 {

class Vtl15Cpl;

// The live-mode presentation root the live tables are built over: the live-mode presenter's,
// or, while the presenter cannot be reached, the one the live graphs fall back on. Never null.
// GUI thread.
Vtl15Cpl& livePresentation();

} // namespace Vtl15
