#pragma once

namespace Vtl15 {

// What the present analyzer of the transfer registry can do, as the live payloads of the R35
// family ask it at the moment they are coded: whether it sends the reduced quadrant set (the R57
// line from a firmware on) and whether it offers the extended harmonic set. The codecs and
// records sit below the registry, so the registry's owner installs the answers; until then both
// are false. Usable from any thread.
namespace R35LiveFeatures {

using Provider = bool (*)();

// A null provider restores the default answer false.
void setReducedQuadrantSetProvider(Provider provider);
void setExtendedHarmonicSetProvider(Provider provider);

bool reducedQuadrantSet();
bool extendedHarmonicSet();

} // namespace R35LiveFeatures
} // namespace Vtl15
