#pragma once

#include "SimR35Identity.h"

namespace Vtl {

// The live payloads' codecs ask whether the analyzer sends the reduced quadrant set or the
// extended harmonic set through answers the program installs for its present analyzer. A
// simulator in a process of its own installs the answers of the analyzer it plays, so that its
// live answers are coded as that analyzer codes them (the first analyzer when it plays several).
// Both answers need the models installed (installPlayedLiveFeatures installs them).
bool playsReducedQuadrantSet(const SimR35Identity& identity);
bool playsExtendedHarmonicSet(const SimR35Identity& identity);
void installPlayedLiveFeatures(const SimR35Identity& identity);

} // namespace Vtl
