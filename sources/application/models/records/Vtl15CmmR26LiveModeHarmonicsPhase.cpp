/*
 * Holds the record's one out-of-line member, its virtual destructor, defaulted.
 */
#include "Vtl15CmmR26LiveModeHarmonicsPhase.h"

namespace Vtl15 {

Vtl15CmmR26LiveModeHarmonicsPhase::~Vtl15CmmR26LiveModeHarmonicsPhase() = default;

} // namespace Vtl15
