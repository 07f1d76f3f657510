/*
 * Defines out of line the virtual destructor of the class that scopes the harmonic flags.
 */
#include "Vtl15CmmR35Consts.h"

namespace Vtl15 {

Vtl15CmmR35Consts::~Vtl15CmmR35Consts() = default;

} // namespace Vtl15
